/*
 * Tracks the fingers that are down and decides which object answers them. A press looks for the
 * topmost live target and either remembers a button or ties the finger to a behaviour's hooks;
 * moves feed the drag hook, and a release may fire the button before the finger is dropped.
 * Targets are worked out anew for each press and tap, so the current state of the scene counts.
 */
#include "engine/pointer.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/behaviour.hpp"
#include "engine/world.hpp"

namespace bf {
namespace {

// How far a finger may slip off a button and still have tapped it.
constexpr float tap_slack = 0.5F;

int draw_order(const LiveTarget& target) {
  const auto& sprite = target.object->components.sprite;
  return sprite ? sprite->order : 0;
}

}  // namespace

void Pointer::press(Vec2 position, FingerId id) {
  lose(id);  // In case its last release never arrived.
  if (!multi_touch_ && !fingers_.empty()) return;

  world_.start_behaviours();
  Finger& finger = fingers_[id];
  finger.pressed_at = finger.position = position;
  // The finger is already recorded here, so even one outside the view blocks others while
  // multi-touch is off.
  if (!view.contains(position)) return;

  for (const LiveTarget& target : live_targets()) {
    if (!target.box.contains(position)) continue;
    Behaviour* hooks = target.hooks;
    if (hooks == nullptr) {
      finger.button = ObjectRef(*target.object);
    } else if (std::none_of(fingers_.begin(), fingers_.end(),
                            [&](const auto& other) { return other.second.holds == hooks; })) {
      finger.holds = hooks;
      finger.drag = hooks->callback([hooks](Vec2 pointer) { hooks->on_drag(pointer); });
      finger.release = hooks->callback([hooks] { hooks->on_release(); });
      hooks->guard([&] { hooks->on_press(position); });
    }
    // The topmost hit takes the press even if another finger already holds its hooks; nothing
    // beneath it is tried.
    break;
  }
  world_.start_behaviours();
}

void Pointer::move(Vec2 position, FingerId id) {
  const auto found = fingers_.find(id);
  if (found == fingers_.end()) return;
  Finger& finger = found->second;
  finger.position = position;
  if (finger.drag && !world_.leaving() && !world_.held()) finger.drag(position);
  world_.start_behaviours();
}

void Pointer::release(FingerId id) {
  const auto found = fingers_.find(id);
  if (found == fingers_.end()) return;
  // The hooks see a last drag at the final position, then the button may fire, and lose() calls
  // the release hook last.
  move(found->second.position, id);
  fire(found->second);
  lose(id);
}

void Pointer::cancel() {
  while (!fingers_.empty()) lose(fingers_.begin()->first);
}

std::vector<LiveTarget> Pointer::live_targets() const {
  std::vector<LiveTarget> targets;
  const Object* modal = world_.modal();
  // A modal object still answers while the world is being left; without one, nothing does.
  if (modal == nullptr && world_.leaving()) return targets;

  for (const auto& object : world_.objects()) {
    const Components& has = object->components;
    if (!has.collider || !object->active() || (modal != nullptr && !object->is_within(*modal))) continue;

    Behaviour* hooks = nullptr;
    for (Behaviour* behaviour : object->behaviours()) {
      // The last behaviour that takes the pointer wins, and its hooks go before a button on the
      // same object.
      if (behaviour->takes_pointer()) hooks = behaviour;
    }
    if (hooks == nullptr && !(has.button && has.button->enabled)) continue;

    const Transform place = object->placement();
    const Box box = Box::around(place.apply(has.collider->offset), has.collider->size * place.scale);
    if (!place.flat() && box.overlaps(view)) targets.push_back({object.get(), hooks, box});
  }
  // Sorting upwards and then reversing puts the later of two equals on top: A, B and C with orders
  // 0, 2 and 2 come out as C, B, A.
  std::stable_sort(targets.begin(), targets.end(),
                   [](const LiveTarget& a, const LiveTarget& b) { return draw_order(a) < draw_order(b); });
  std::reverse(targets.begin(), targets.end());
  return targets;
}

void Pointer::drag_held() {
  for (const auto& [id, finger] : fingers_) move(finger.position, id);
}

void Pointer::lose(FingerId id) {
  // Taken out of the map before the hook runs, so that losing the same finger again from there
  // finds nothing.
  const auto lost = fingers_.extract(id);
  if (lost && lost.mapped().release && !world_.leaving()) lost.mapped().release();
  world_.start_behaviours();
}

void Pointer::fire(const Finger& finger) {
  for (const LiveTarget& target : live_targets()) {
    // The pressed button must still be live, so one that was disabled or shut out by a modal in
    // the meantime does not fire.
    if (target.object != finger.button.get() || target.hooks != nullptr) continue;
    if (target.box.contains(finger.position) || glm::distance(finger.pressed_at, finger.position) < tap_slack) {
      const Button& button = target.object->button();
      // On a voice of its own, so that it rings out even if the tap ends the scene.
      if (button.click != nullptr) world_.output().sounds.push_back({world_.new_voice(), button.click});
      button.action();
    }
  }
}

}  // namespace bf
