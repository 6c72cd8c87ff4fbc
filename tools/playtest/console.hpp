#pragma once

#include <optional>
#include <string>

#include "game.hpp"
#include "platform/platform.hpp"
#include "playtest/player.hpp"

namespace bf {

/// The playtest protocol: a command a line in, a line of JSON out.
class Console {
 public:
  Console(const GameOptions& options, int fps)
      : assets_(options.assets), game_(options), player_(game_.world(), fps) {
    game_.world().open(game_.first_scene());
  }

  /// A bad command gets an answer too. Only a damaged asset throws.
  std::string answer(const std::string& line);

 private:
  class Words;

  void obey(const std::string& command, Words& words);
  void shoot(const std::string& file);

  std::string assets_;
  Game game_;
  Player player_;
  std::optional<Camera> camera_;  // Set up at the first picture: it takes longer than a play-through.
};

}  // namespace bf
