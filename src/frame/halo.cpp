/*
 * Hides its object every frame, then fits it round a live piece that pulses, if there is one.
 */
#include "frame/halo.hpp"

#include <algorithm>

#include "engine/world.hpp"

namespace bf {

void Halo::on_frame() {
  constexpr float margin = 1.5F;
  object().hide();
  for (const LiveTarget& target : world().pointer().live_targets()) {
    if (!target.object->has_behaviour("ScaleBtnEffect")) continue;
    const Box piece = target.object->bounds();
    object().set_position(piece.centre());
    // The longer side counts: a 2 by 1 piece and a picture 4 units square give 1.5 * 2 / 4 = 0.75.
    object().set_scale(margin * std::max(piece.size().x, piece.size().y) / object().sprite().image->size);
  }
}

}  // namespace bf
