#pragma once

#include "engine/behaviour.hpp"

// Decorations. Each sets its own object going when it starts, and does nothing more.

namespace bf {

/// The pulse that marks what to touch next. Pausing the object's tweens freezes it.
class ScaleBtnEffect final : public Behaviour {
 public:
  ScaleBtnEffect() : Behaviour("ScaleBtnEffect") {}
  void on_start() override;
};

/// A gentle swell.
class PlayButtonTween final : public Behaviour {
 public:
  PlayButtonTween() : Behaviour("PlayButtonTween") {}
  void on_start() override;
};

/// Breathes in width.
class ArrowEffect final : public Behaviour {
 public:
  ArrowEffect() : Behaviour("ArrowEffect") {}
  void on_start() override;
};

/// Bobs to the right of where it starts. It keeps to that place in the world, even if its parent moves.
class LeftArrowEffect final : public Behaviour {
 public:
  LeftArrowEffect() : Behaviour("LeftArrowEffect") {}
  void on_start() override;
};

/// Bobs below where it starts. It keeps to that place in the world, even if its parent moves.
class DownArrowEffect final : public Behaviour {
 public:
  DownArrowEffect() : Behaviour("DownArrowEffect") {}
  void on_start() override;
};

/// Wobbles five degrees each way.
class ButtonEffect final : public Behaviour {
 public:
  ButtonEffect() : Behaviour("ButtonEffect") {}
  void on_start() override;
};

/// Turns slowly clockwise for some twelve minutes.
class Rotation final : public Behaviour {
 public:
  Rotation() : Behaviour("Rotation") {}
  void on_start() override;
};

/// Stays upright while its parent turns, and sways a little.
class HangingEffect final : public Behaviour {
 public:
  HangingEffect() : Behaviour("HangingEffect") {}
  void on_start() override;
};

/// Switches its sprite off and on at random.
class BlinkEffect final : public Behaviour {
 public:
  BlinkEffect() : Behaviour("BlinkEffect") {}
  void on_start() override;

 private:
  Sequence blinkEffect();
};

}  // namespace bf
