/*
 * Implements the kit that stages are built from: arming controls, counting taps, running tap
 * chains and ending a step. Objects are looked up by names put together from a stem, so the scene
 * has to follow the same naming. Handlers switch their own button off before they start anything,
 * and whoever wants another tap must arm it again.
 */
#include "stages/stage.hpp"

#include "frame/effects.hpp"
#include "stages/drag/drag.hpp"

namespace bf {

Stage::Stage(std::string name, int next_scene) : Behaviour(std::move(name)), next_scene_(next_scene) {
  declare("next", &Stage::next);
}

void Stage::arm(std::string_view control) {
  find(control).button().enabled = true;
  hint_of(control).show();
}

void Stage::disarm(std::string_view control) {
  find(control).button().enabled = false;
  hint_of(control).hide();
}

Object& Stage::hint_of(std::string_view control) const {
  // "btn_up" is cut to "btn" and gives "ind_btn"; a name without "_up" is not cut, as rfind then
  // returns npos.
  return find("ind_" + std::string(control.substr(0, control.rfind("_up"))));
}

void Stage::show_pressed(std::string_view pair) {
  // Only the look changes here; whether the button works is up to arm and disarm.
  find(std::string(pair) + "_up").sprite().colour = transparent;
  find(std::string(pair) + "_down").show();
}

void Stage::show_released(std::string_view pair) {
  find(std::string(pair) + "_up").sprite().colour = white;
  find(std::string(pair) + "_down").hide();
}

void Stage::declare_control(const std::string& control, std::string sequence) {
  declare(control, &Stage::work_control, control, std::move(sequence));
}

void Stage::work_control(const std::string& control, const std::string& sequence) {
  disarm(control);
  start(sequence);
}

void Stage::count_tap(int& count, int cycles, std::string_view control, std::string_view sequence) {
  // The count belongs to the stage and goes up even for a tap that is ignored: with three cycles,
  // tap 2 starts `sequence`2 and tap 4 does nothing.
  if (++count > cycles) return;
  disarm(control);
  start(numbered(sequence, count));
}

void Stage::pulse_arm(std::string_view piece) {
  find(piece).button().enabled = true;
  find(piece).attach<ScaleBtnEffect>();
}

void Stage::drag_arm(std::string_view piece) {
  find(piece).attach<Drag>();
  find(piece).attach<ScaleBtnEffect>();
}

Object& Stage::freeze(std::string_view piece) {
  Object& object = find(piece);
  object.button().enabled = false;
  object.pause_tweens();
  return object;
}

void Stage::declare_chain(const TapChain& chain) {
  // Written as index + 1 because size() - 1 would wrap round for an empty chain.
  for (std::size_t index = 0; index + 1 < chain.links.size(); ++index) {
    // The handler keeps a pointer to the chain, not a copy.
    declare(std::string(chain.links[index].handler), &Stage::tap_link, &chain, index);
  }
}

void Stage::tap_link(const TapChain* chain, std::size_t index) {
  send_off(*chain, chain->links[index]);
  pulse_arm(chain->links[index + 1].piece);
}

void Stage::send_off(const TapChain& chain, const TapChain::Link& link) {
  // Freezing comes first: a pause after the move had begun would halt the move too.
  Object& piece = freeze(link.piece);
  if (link.order) piece.sprite().order = *link.order;
  if (chain.scale) piece.set_scale(Vec2(*chain.scale));
  if (chain.flight) {
    chain.flight->send(piece, link.path, link.slot);
  } else {
    piece.move_to(link.slot, 1s);
  }
}

void Stage::rotate(int wheels) {
  for (int wheel = 1; wheel <= wheels; ++wheel)
    find("w", wheel).rotate_to(full_spin, 3s, {.repeat = Repeat::loop});
}

void Stage::stop(int wheels) {
  for (int wheel = 1; wheel <= wheels; ++wheel) find("w", wheel).pause_tweens();
}

void Stage::celebrations() {
  find("taskparticles").play_particles();
  find("task_s").play_sound();
}

Sequence Stage::finale() {
  celebrations();
  co_await 2.5s;
  find("next").sprite().colour = white;
  arm("next");
}

void Stage::next() { load_scene(next_scene_); }

}  // namespace bf
