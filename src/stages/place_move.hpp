#pragma once

#include <string_view>

#include "engine/object.hpp"

namespace bf {

/// A flight along a named path, then a short move into a slot.
struct PlaceMove {
  Seconds flight;
  Seconds settle_after;  ///< From the start of the flight. If that is still under way, it is cut short.
  Seconds settle;

  /// The slot is in the coordinates of the parent that the piece has when it begins to settle.
  void send(Object& piece, std::string_view path, Target slot) const {
    piece.move_along(path, flight);
    piece.move_to(slot, settle, {.delay = settle_after});
  }
};

}  // namespace bf
