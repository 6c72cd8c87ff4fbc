# Bakes SVG to PNG. Pictures borrow shapes from the sheets one folder up (href="../shapes.svg#bolt"), which
# rsvg-convert does not follow. So each sheet is pasted into a copy of the picture, with its ids made unique.
cmake_minimum_required(VERSION 3.22)
cmake_path(GET SVG PARENT_PATH folder)
file(READ ${SVG} picture)

# Sheets may borrow from each other, too (href="shapes.svg#bolt").
set(pasted)
while(picture MATCHES "(\\.\\./)?([a-z_]+)\\.svg#")
  set(name ${CMAKE_MATCH_2})
  string(REPLACE "${CMAKE_MATCH_0}" "#${name}." picture "${picture}")
  if(NOT name IN_LIST pasted)
    list(APPEND pasted ${name})
    file(READ ${folder}/../${name}.svg shapes)
    string(REGEX REPLACE "( id=\"|href=\"#|url\\(#)" "\\1${name}." shapes "${shapes}")
    string(REGEX REPLACE "</svg>[ \n]*$" "" picture "${picture}")
    string(APPEND picture "${shapes}</svg>")
  endif()
endwhile()

# A misspelt reference would silently draw nothing.
string(REGEX MATCHALL "(href=\"|url\\()#[A-Za-z0-9_.-]+" references "${picture}")
foreach(reference IN LISTS references)
  string(REGEX REPLACE ".*#" "" id "${reference}")
  string(FIND "${picture}" " id=\"${id}\"" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${SVG}: there is no shape ${id}")
  endif()
endforeach()

file(WRITE ${PNG}.svg "${picture}")
execute_process(COMMAND ${RSVG_CONVERT} --output ${PNG} ${PNG}.svg RESULT_VARIABLE failure)
file(REMOVE ${PNG}.svg)
if(failure)
  file(REMOVE ${PNG})
  message(FATAL_ERROR "cannot bake ${SVG}")
endif()
