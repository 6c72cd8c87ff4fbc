#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game.hpp"
#include "playtest/player.hpp"
#include "support/checks.hpp"

namespace bf {

inline const std::string built_assets = BF_BUILD "/assets";

/// The real game, started in one of its real scenes, with a player at the screen.
class Playing {
 public:
  explicit Playing(const std::string& scene, int fps = 60)
      : Playing({.assets = built_assets, .scene = scene}, fps) {}
  explicit Playing(const GameOptions& options, int fps = 60) : game(options), player(world, fps) {
    world.open(game.first_scene());
  }

  Object& operator[](std::string_view name) const { return world.find(name); }

  void wait(Seconds seconds) { player.wait(seconds); }
  /// Taps where the object is, whether it is live or not.
  void tap(std::string_view name);
  /// Plays as many moves, each as soon as it can be made.
  void play(int moves);
  /// Plays on until `name` is live, and leaves it untouched.
  void play_until(std::string_view name);

  std::vector<std::string> live() const;
  /// The log lines since the last call.
  std::vector<std::string> log();
  /// Of those, only the warnings: a lookup that found nothing is one.
  std::vector<std::string> warnings();

  Game game;
  World& world = game.world();
  Player player;
};

}  // namespace bf
