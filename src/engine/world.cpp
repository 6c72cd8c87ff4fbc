/*
 * Runs the scenes: objects are built from a blueprint, their behaviours get their hooks, and time
 * passes in steps. A frame starts the behaviours that are ready, moves the clock through tweens
 * and scheduled work, calls the frame hooks, and opens the next scene last. Objects and behaviours
 * stay listed at least until a scene opens or the world ends, so the loops can hold references
 * across a hook.
 */
#include "engine/world.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene_builder.hpp"

// Hooks may add objects and behaviours, so the loops that call them go by index.
// NOLINTBEGIN(modernize-loop-convert)

namespace bf {
namespace {

// After a stall the game carries on from where it was, rather than racing to catch up.
constexpr Time longest_frame = to_time(0.25s);

}  // namespace

World::World(Road road, std::uint64_t seed) : road_(std::move(road)), random_(seed) {}

World::~World() { destroy_objects(true); }

void World::open(const Blueprint& scene) {
  // The old objects go while scene_ still names their scene. next_scene_ is cleared after that, so
  // a load asked for during the destruction is dropped.
  destroy_objects(false);
  pointer_.cancel();
  scene_ = &scene;
  next_scene_ = nullptr;
  scene_began_ = now_;
  ++scenes_opened_;
  spawn(scene);
  start_behaviours();
}

void World::update(Time elapsed) {
  start_behaviours();
  if (!held()) {
    // A negative time counts as zero, and a stall of 2 s moves the game on by 0.25 s.
    advance(std::clamp(elapsed, Time::zero(), longest_frame));
    pointer_.drag_held();
    run_frame_hooks();
  }
  scheduler_.sweep();
  // Comes last because opening frees objects that the calls above work on.
  if (leaving()) open(*next_scene_);
}

// Steps from one due moment to the next, so that the outcome does not depend on where frames fall.
void World::advance(Time elapsed) {
  const Time end = now_ + elapsed;
  scheduler_.begin_frame();
  // The body runs once even for a step of zero, so work already due is not put off. If a hook
  // holds the world, the rest of the frame's time is dropped.
  do {
    // With 16 ms to go, work due in 10 and a tween ending in 4, the steps are 4, 6 and 6 ms, if
    // nothing new comes up.
    const Time step = std::min({end - now_, scheduler_.until_due(), tweens_.until_change()});
    now_ += step;
    tweens_.advance(step);
    while (scheduler_.run_next()) start_behaviours();
  } while (now_ < end && !held());
}

void World::load_scene(int index) {
  if (index < 0 || index >= std::ssize(road_)) {
    output_.log.push_back({fmt::format("No scene at index {}", index), true});
  } else {
    next_scene_ = road_[index];
  }
}

std::optional<int> World::scene_index() const {
  const auto found = std::find(road_.begin(), road_.end(), scene_);
  if (found == road_.end()) return std::nullopt;
  return static_cast<int>(found - road_.begin());
}

const std::vector<Vec2>& World::path(std::string_view name) const {
  const auto found = scene_->paths.find(name);
  if (found == scene_->paths.end()) throw SceneError(fmt::format(R"(No path "{}" in {})", name, scene_->name));
  return found->second;
}

Object& World::find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (object->name() == name && object->active()) return *object;
  }
  throw SceneError(fmt::format(R"(No active object "{}" in {})", name, scene_->name));
}

Object& World::spawn(const Blueprint& blueprint) {
  // Marks where this blueprint's behaviours begin, so that only they, and those their hooks
  // attach, are visited below.
  const std::size_t first_behaviour = behaviours_.size();
  building_ = true;
  const auto built = build_scene(blueprint, *this);
  building_ = false;
  objects_.insert(objects_.end(), built.begin(), built.end());

  for (std::size_t i = first_behaviour; i < behaviours_.size(); ++i) create(*behaviours_[i]);
  for (std::size_t i = 0; i < built.size(); ++i) {
    Object& object = *built[i];
    if (!blueprint.objects[i].autoplay || !object.active()) continue;
    if (object.components.sound) object.play_sound();
    if (object.components.particles) object.play_particles();
  }
  return *built.front();
}

void World::hold_for(Object& object) { modal_ = ObjectRef(object); }

void World::enlist(Behaviour& behaviour, Object& object) {
  behaviour.object_ = &object;
  behaviours_.push_back(&behaviour);
  if (!building_) create(behaviour);
}

void World::create(Behaviour& behaviour) {
  // The flag is set before the hook runs. A behaviour attached by another's on_create is created
  // at once by enlist, and the loop in spawn then passes over it.
  if (behaviour.removed() || std::exchange(behaviour.created_, true)) return;
  output_.guard([&] { behaviour.on_create(); });
}

void World::start_behaviours() {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour& behaviour = *behaviours_[i];
    if (behaviour.started_ || behaviour.removed() || !behaviour.object().active()) continue;
    behaviour.started_ = true;
    output_.guard([&] { behaviour.on_start(); });
  }
}

void World::run_frame_hooks() {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour& behaviour = *behaviours_[i];
    // A behaviour attached by a frame hook has not started yet, so its own frame hook waits for a
    // later frame.
    if (!behaviour.started_ || behaviour.removed() || !behaviour.object().active()) continue;
    output_.guard([&] { behaviour.on_frame(); });
  }
}

// The one place where objects and behaviours are freed: no hook or step is running here.
void World::destroy_objects(bool persistent_too) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (!objects_[i]->destroyed() && (persistent_too || !objects_[i]->persistent())) objects_[i]->destroy();
  }
  scheduler_.sweep();
  // These plain pointers go before the objects, since removed() must be read while the behaviour
  // still exists.
  std::erase_if(behaviours_, [](const Behaviour* behaviour) { return behaviour->removed(); });
  std::erase_if(objects_, [](const auto& object) { return object->destroyed(); });
}

}  // namespace bf

// NOLINTEND(modernize-loop-convert)
