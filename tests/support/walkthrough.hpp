#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/playing.hpp"

namespace bf {

/// A stage from its start to its "next", as the player meets it.
struct Walkthrough {
  struct Move {
    std::string target;
    double after;  ///< Seconds from the move before, or from the start, until this one can be made.
  };

  /// How an object stands when "next" is live.
  struct Rest {
    std::string name;
    std::optional<Vec2> local{};
    std::optional<float> scale{};
    std::optional<int> order{};
  };

  std::string scene;
  std::vector<Move> moves;
  int loads;
  std::vector<Rest> rests{};
};

/// Plays the stage at several frame rates, hastily and at leisure. Checks the table, and what holds of every
/// stage: one live target at a time, marked and within a child's reach; a generous drop zone; dead controls
/// that do nothing; a finale; and no lookup that finds nothing.
void check(const Walkthrough& walkthrough);

}  // namespace bf
