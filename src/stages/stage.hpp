#pragma once

#include <string_view>

#include "engine/behaviour.hpp"
#include "stages/tap_chain.hpp"

namespace bf {

/// The target of every wheel and crank: a good three turns clockwise.
constexpr float full_spin = -1500;

/// The behaviour of one production step, and the kit that all steps are written with.
class Stage : public Behaviour {
 protected:
  /// Declares the handler `next`, which loads `next_scene`.
  Stage(std::string name, int next_scene);

  // Controls. The hint of "btn", and of the pressed pair "btn_up" and "btn_down", is "ind_btn".
  void arm(std::string_view control);  ///< Enables its button and shows its hint.
  void disarm(std::string_view control);
  void show_pressed(std::string_view pair);  ///< By the pair's stem: "btn".
  void show_released(std::string_view pair);
  /// A handler named after its control that disarms it and starts `sequence`.
  void declare_control(const std::string& control, std::string sequence);
  /// A counted button: tap k, up to `cycles`, disarms the control and starts `sequence`k.
  void count_tap(int& count, int cycles, std::string_view control, std::string_view sequence);

  // Pieces
  void pulse_arm(std::string_view piece);  ///< Enables its button and makes it pulse.
  void drag_arm(std::string_view piece);   ///< Makes it draggable and makes it pulse.
  Object& freeze(std::string_view piece);  ///< Disables its button and pauses its pulse.

  // Tap chains
  /// The handlers of all links but the last: each sends its piece off and pulse-arms the next.
  /// The last one is the stage's own to declare. The chain must outlive the stage.
  void declare_chain(const TapChain& chain);
  void send_off(const TapChain& chain, const TapChain::Link& link);  ///< Freezes it and moves it to its slot.

  // The conveyor's wheels, "w1" and up
  void rotate(int wheels);
  void stop(int wheels);

  // The end of a step
  void celebrations();
  Sequence finale();  ///< Celebrates, and 2.5 s later lights up "next".

 private:
  Object& hint_of(std::string_view control) const;
  void work_control(const std::string& control, const std::string& sequence);
  void tap_link(const TapChain* chain, std::size_t index);
  void next();

  int next_scene_;
};

}  // namespace bf
