# Bakes SVG to PNG. Pictures borrow shapes from the sheets one folder up (href="../shapes.svg#bolt"), which
# rsvg-convert does not follow. So each sheet is pasted into a copy of the picture, with its ids made unique.
cmake_path(GET SVG PARENT_PATH folder)
file(READ ${SVG} picture)

string(REGEX MATCHALL "\\.\\./[a-z_]+\\.svg" sheets "${picture}")
list(REMOVE_DUPLICATES sheets)
foreach(sheet IN LISTS sheets)
  cmake_path(GET sheet STEM name)
  file(READ ${folder}/${sheet} shapes)
  string(REGEX REPLACE "( id=\"|href=\"#|url\\(#)" "\\1${name}." shapes "${shapes}")
  string(REPLACE "${sheet}#" "#${name}." picture "${picture}")
  string(REGEX REPLACE "</svg>[ \n]*$" "" picture "${picture}")
  string(APPEND picture "${shapes}</svg>")
endforeach()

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
