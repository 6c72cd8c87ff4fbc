/*
 * Turns one entry of a scene file into descriptions of the objects it stands for. `expand` settles
 * whether the entry is a single object or a row, then builds the result in layers with `add`: the
 * used part first, the entry's own keys over it, and the matching `each` item last. Later layers
 * replace keys but append children, which stay unexpanded and remember the parts they lie in.
 */
#include "engine/scene_files/description.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace bf {
namespace {

constexpr int longest_row = 100;

void check_keys(const Value& layer) {
  layer.allow_keys({"name",   "use",     "children",  "behaviours", "active",           // Any object
                    "at",     "scale",   "angle",                                       // Place
                    "count",  "each",    "first",     "step",                           // Rows
                    "image",  "spares",  "pivot",     "colour",     "order",            // Sprite
                    "text",   "size",    "max_width",                                   // Text
                    "button", "enabled", "click",     "collider",   "collider_offset",  // Touch
                    "sound",  "loop",    "autoplay",  "particles"});                    // Effects
}

void forbid_row(const Value& layer) {
  for (const char* key : {"count", "each", "first", "step"}) {
    if (const auto value = layer.find(key)) value->fail(fmt::format(R"(key "{}" cannot be used here)", key));
  }
}

}  // namespace

std::vector<Description> Description::expand(const Value& entry, const std::vector<std::string>& open_parts,
                                             Library& library) {
  const auto count = entry.find("count");
  const auto each = entry.find("each");
  if (count && each) count->fail(R"(a row has either "count" or "each")");
  if (!count && !each) {
    // With `count` and `each` ruled out, this catches a stray `first` or `step`.
    forbid_row(entry);
    std::vector<Description> one(1);
    one[0].add(entry, open_parts, library);
    return one;
  }

  const std::vector<Value> differences = each ? each->items() : std::vector<Value>();
  // `count` is held to 1 to 100, while `each` gives as many copies as it has items, even none.
  std::vector<Description> row(each ? differences.size() : count->integer(1, longest_row));
  const int first = entry.find("first") ? entry["first"].integer(0, 1000) : 1;
  const Vec2 step = entry.find("step") ? entry["step"].pair() : Vec2();
  for (int i = 0; i < std::ssize(row); ++i) {
    // With `first` 5 and `step` [2, 0], the third copy has i = 2: it is shifted by [4, 0] and
    // reads `$n` as 7.
    row[i].shift_ = step * static_cast<float>(i);
    row[i].add(entry.for_copy(first + i), open_parts, library);
    if (!each) continue;
    forbid_row(differences[i]);
    row[i].add(differences[i].for_copy(first + i), open_parts, library);
  }
  return row;
}

const Value* Description::find(const std::string& key) const {
  const auto found = keys_.find(key);
  return found != keys_.end() ? &found->second : nullptr;
}

void Description::add(const Value& layer, const std::vector<std::string>& open_parts, Library& library) {
  check_keys(layer);
  if (const auto use = layer.find("use")) {
    if (std::count(open_parts.begin(), open_parts.end(), use->text()) > 0) {
      use->fail(fmt::format(R"(part "{}" uses itself)", use->text()));
    }
    const Value& part = fetch(*use, library, &Library::part);
    forbid_row(part);
    // A copy, so the caller's list does not grow. The part's children keep this longer list, so a
    // part that uses itself through a child is caught too.
    std::vector<std::string> deeper = open_parts;
    deeper.push_back(use->text());
    add(part, deeper, library);
  }
  for (const auto& [key, value] : layer.entries()) keys_.insert_or_assign(key.text(), value);
  if (const auto children = layer.find("children")) {
    for (const Value& child : children->items()) children_.push_back({child, open_parts});
  }
}

}  // namespace bf
