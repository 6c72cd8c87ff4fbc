#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "stages/place_move.hpp"

namespace bf {

/// Pieces that are tapped in a fixed order, each into its slot. Only the enabled buttons keep that order.
struct TapChain {
  struct Link {
    std::string_view handler;
    std::string_view piece;
    Target slot;
    std::optional<int> order{};  ///< The draw order that it takes when it is tapped.
    std::string_view path{};     ///< For a chain with a flight.
  };

  std::span<const Link> links;
  std::optional<float> scale{};       ///< Without one, a piece keeps the scale at which its pulse froze.
  std::optional<PlaceMove> flight{};  ///< Without one, a piece slides straight to its slot in 1 s.

  const Link& first() const { return links.front(); }
  const Link& last() const { return links.back(); }
};

}  // namespace bf
