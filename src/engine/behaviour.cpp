/*
 * Gives a behaviour its by-name calls and its access to the world. Handlers, sequences and fields
 * are looked up in the maps filled by the declarations, while timing, scene changes and logging go
 * on to the world. Delayed calls are sequences too, so removal stops them along with the rest.
 */
#include "engine/behaviour.hpp"

#include <fmt/core.h>

#include "engine/world.hpp"

namespace bf {

std::string numbered(std::string_view stem, int number) { return fmt::format("{}{}", stem, number); }

// Expires alive_ first, so that a remove() from within on_destroy() returns at once and callbacks
// held elsewhere do nothing.
void Behaviour::remove() {
  if (removed()) return;
  alive_.reset();
  world().scheduler_.stop_all(*this);
  if (created_) guard([this] { on_destroy(); });
}

void Behaviour::call(std::string_view handler) {
  const auto found = handlers_.find(handler);
  // An unknown name throws even after removal; a known one is then quietly ignored.
  if (found == handlers_.end()) throw SceneError(fmt::format(R"({} has no handler "{}")", name_, handler));
  if (!removed()) found->second();
}

const Field* Behaviour::find_field(std::string_view name) const {
  const auto found = fields_.find(name);
  return found != fields_.end() ? &found->second : nullptr;
}

void Behaviour::start(std::string_view sequence) {
  const auto found = sequences_.find(sequence);
  if (found == sequences_.end()) throw SceneError(fmt::format(R"({} has no sequence "{}")", name_, sequence));
  if (!removed()) world().scheduler_.start(*this, sequence, found->second());
}

void Behaviour::start(Sequence sequence) {
  if (!removed()) world().scheduler_.start(*this, {}, std::move(sequence));
}

void Behaviour::stop_sequence(std::string_view sequence) { world().scheduler_.stop(*this, sequence); }

void Behaviour::call_after(Seconds delay, std::string_view handler) {
  start(calls(delay, std::nullopt, std::string(handler)));
}

void Behaviour::call_repeatedly(Seconds delay, Seconds interval, std::string_view handler) {
  start(calls(delay, interval, std::string(handler)));
}

// Owns its copy of the name, since the coroutine outlives the caller's view. Delay 2 and interval
// 5 call after 2, 7 and 12 seconds; without an interval the loop ends after one call.
Sequence Behaviour::calls(Seconds delay, std::optional<Seconds> interval, std::string handler) {
  for (std::optional wait = delay; wait; wait = interval) {
    co_await *wait;
    guard([&] { call(handler); });
  }
}

Object& Behaviour::find(std::string_view name) const { return world().find(name); }

void Behaviour::load_scene(int index) const { world().load_scene(index); }

void Behaviour::log(std::string text) const { world().output().log.push_back({std::move(text)}); }

void Behaviour::warn(std::string text) const { world().output().log.push_back({std::move(text), true}); }

void Behaviour::guard(const std::function<void()>& code) const { world().output().guard(code); }

}  // namespace bf
