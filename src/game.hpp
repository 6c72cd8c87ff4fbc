#pragma once

#include <cstdint>
#include <string>

#include "ad_networks/local/local_networks.hpp"
#include "engine/scene_files/library.hpp"
#include "engine/world.hpp"

namespace bf {

struct GameOptions {
  std::string assets;
  std::string road = "boxes";
  std::string scene{};  ///< Where to start, if not at the beginning of the road.
  bool offline = false;
  std::uint64_t seed = 0;
};

/// The whole game without a window. It begins when its world opens first_scene(). There can be one at a time.
class Game {
 public:
  /// Only reads files, so any thread may make it. Throws AssetError if anything on the road is missing or
  /// damaged.
  explicit Game(const GameOptions& options);

  World& world() { return world_; }
  const Blueprint& first_scene() const { return first_scene_; }
  Library& library() { return library_; }
  LocalNetworks& ad_networks() { return ad_networks_; }

 private:
  LocalNetworks ad_networks_;  // Before the world, whose destroy hooks still call them.
  Registry registry_;
  Library library_;
  World world_;
  const Blueprint& first_scene_;
};

}  // namespace bf
