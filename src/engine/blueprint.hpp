#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/registry.hpp"

namespace bf {

/// A scene as its file describes it, checked and ready to be built any number of times.
struct Blueprint {
  /// A place in `objects`.
  using Index = std::size_t;

  struct BehaviourPlan {
    Registry::Factory make;
    std::map<std::string, std::variant<std::string, bool, Index>> fields;
  };

  struct ObjectPlan {
    std::string name;
    std::optional<Index> parent;
    Transform local;
    bool active = true;
    bool autoplay = false;
    Components components;
    std::vector<BehaviourPlan> behaviours;
  };

  std::string name;
  std::vector<ObjectPlan> objects;  ///< In file order, so parents come before their children.
  std::map<std::string, std::vector<Vec2>, std::less<>> paths;
};

/// The scenes of a play-through, by scene index.
using Road = std::vector<const Blueprint*>;

}  // namespace bf
