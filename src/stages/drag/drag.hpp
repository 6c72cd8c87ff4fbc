#pragma once

#include "engine/behaviour.hpp"
#include "stages/drag/event.hpp"

namespace bf {

/// Lets the player carry its object. Once inside the drop zone "rct1" the piece is handed to its stage and
/// this behaviour is gone; let go anywhere else, it jumps back. The piece's name decides which stage that is.
class Drag final : public Behaviour {
 public:
  Drag() : Behaviour("Drag") {}

  Event ActionDownEvent;
  Event ActionMoveEvent;
  Event ActionUpEvent;

 private:
  bool takes_pointer() const override { return true; }
  void on_press(Vec2 pointer) override;
  void on_drag(Vec2 pointer) override;
  void on_release() override;

  Vec3 pointer_position(Vec2 pointer) const { return {pointer, screenPoint.z}; }

  const Vec3 screenPoint{};  // Its depth is the pointer's.
  Vec3 offset{};             // From the pointer to the piece.
  Vec2 setPosOnUP{};         // In the parent's coordinates: a tray may move on while its piece is held.
};

}  // namespace bf
