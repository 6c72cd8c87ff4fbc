#pragma once

#include <array>

#include "support/walkthrough.hpp"

// What the tests of the two stages with a mould of fifteen have in common.

namespace bf {

constexpr std::array<Vec2, 15> mould_slots{{{-2.67, -0.52},
                                            {-1.45, -0.52},
                                            {-0.29, -0.51},
                                            {0.91, -0.51},
                                            {2.18, -0.53},
                                            {-2.65, -0.17},
                                            {-1.42, -0.181},
                                            {-0.28, -0.17},
                                            {0.9, -0.181},
                                            {2.22, -0.176},
                                            {2.16, 0.176},
                                            {0.906, 0.161},
                                            {-0.277, 0.17},
                                            {-1.44, 0.144},
                                            {-2.68, 0.166}}};

/// A chain of fifteen: the first piece is live after a wait, each of the others at once.
inline void add_fifteen(Walkthrough& walkthrough, std::string_view stem, double after) {
  for (int piece = 1; piece <= 15; ++piece)
    walkthrough.moves.push_back({numbered(stem, piece), piece == 1 ? after : 0});
}

}  // namespace bf
