#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene_files/library.hpp"

namespace bf {

/// All that a scene file says about one object: its own keys laid over those of the part it uses.
class Description {
 public:
  /// An entry of `objects` or `children` describes one object, or a whole row with `count` or `each`.
  /// `open_parts` are the parts that the entry itself lies in.
  static std::vector<Description> expand(const Value& entry, const std::vector<std::string>& open_parts,
                                         Library& library);

  struct Child {
    Value entry;
    std::vector<std::string> open_parts;
  };

  const Value* find(const std::string& key) const;
  const std::vector<Child>& children() const { return children_; }  ///< A part's come first.
  Vec2 shift() const { return shift_; }                             ///< How far along its row this copy stands.

 private:
  void add(const Value& layer, const std::vector<std::string>& open_parts, Library& library);

  std::map<std::string, Value> keys_;
  std::vector<Child> children_;
  Vec2 shift_{};
};

}  // namespace bf
