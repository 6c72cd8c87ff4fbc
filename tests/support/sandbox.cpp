/*
 * Builds small worlds from scene text, with Probe as their one behaviour, and records in a shared
 * trace what happens to it.
 */
#include "support/sandbox.hpp"

#include "engine/scene_files/scene_reader.hpp"
#include "support/playing.hpp"

namespace bf {

Probe::Probe(Trace& trace) : Behaviour("Probe"), trace_(trace) {
  declare("tap", &Probe::note, "tap");
  declare("lose", &Probe::lose);
  declare("loop", &Probe::loop);
  declare_field("draggable", {&draggable});
  declare_field("victim", {&victim});
}

Sequence Probe::after(Seconds wait, std::function<void()> code) {
  co_await wait;
  code();
}

void Probe::on_create() {
  note("create");
  if (victim.get() != nullptr) victim->destroy();
}

void Probe::note(const std::string& event) { trace_.push_back(event + " " + object().name()); }

void Probe::lose() {
  find("nobody");
  // Reached only if the failed lookup returns, so "found" in the trace proves that the handler
  // went on.
  note("found");
}

Sequence Probe::loop() {
  note("loop");
  co_await 1s;
  start("loop");
}

// Reading a scene needs the registry, library and list, so these must stay declared before world.
Sandbox::Sandbox(const std::string& scene, const std::string& second_scene, int fps)
    : library_(built_assets, registry_), world({read(scene), read(second_scene)}, 0), player(world, fps) {
  world.open(scenes_.front());
}

Registry Sandbox::probe_only() {
  Registry registry;
  registry.add([this] { return std::make_unique<Probe>(trace); });
  return registry;
}

const Blueprint* Sandbox::read(const std::string& text) {
  // A list keeps its elements in place, so the first pointer survives the second scene.
  return &scenes_.emplace_back(read_scene("sandbox", Value::parse(text, "sandbox.yaml"), library_));
}

}  // namespace bf
