#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/scene_files/library.hpp"
#include "engine/world.hpp"
#include "playtest/player.hpp"
#include "support/checks.hpp"

namespace bf {

using Trace = std::vector<std::string>;

/// Notes its hooks in a trace, and opens the behaviour's tools to a test.
class Probe : public Behaviour {
 public:
  explicit Probe(Trace& trace);

  using Behaviour::call_after;
  using Behaviour::call_repeatedly;
  using Behaviour::start;
  using Behaviour::stop_sequence;

  /// Waits, then runs the code.
  Sequence after(Seconds wait, std::function<void()> code);

 private:
  void on_create() override;
  void on_start() override { note("start"); }
  void on_destroy() override { note("destroy"); }
  bool takes_pointer() const override { return draggable; }
  void on_press(Vec2 /*pointer*/) override { note("press"); }
  void on_drag(Vec2 /*pointer*/) override { note("drag"); }
  void on_release() override { note("release"); }

  void note(const std::string& event);
  void lose();
  Sequence loop();

  Trace& trace_;
  bool draggable = false;
  ObjectRef victim;  // Destroyed by the creation hook.
};

/// A world of scenes written in the test itself. Their behaviour is "Probe", with the handlers "tap" and
/// "lose".
class Sandbox {
 public:
  explicit Sandbox(const std::string& scene, const std::string& second_scene = "objects: [{name: second}]",
                   int fps = 100);

  Object& operator[](std::string_view name) const { return world.find(name); }
  Probe& probe(std::string_view name) const { return static_cast<Probe&>(world.find(name).behaviour("Probe")); }
  void wait(Seconds seconds) { player.wait(seconds); }
  Trace take_trace() { return std::exchange(trace, {}); }

  Trace trace;

 private:
  Registry probe_only();
  const Blueprint* read(const std::string& text);

  Registry registry_ = probe_only();
  Library library_;
  std::list<Blueprint> scenes_;

 public:
  World world;
  Player player;
};

}  // namespace bf
