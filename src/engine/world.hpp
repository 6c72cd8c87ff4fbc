#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/blueprint.hpp"
#include "engine/output.hpp"
#include "engine/pointer.hpp"
#include "engine/random.hpp"
#include "engine/scheduler.hpp"
#include "engine/tweens.hpp"

namespace bf {

/// The running game: the current scene, what persists beside it, and the clock.
/// Pointer events and elapsed time go in; a draw list and an Output come out.
class World {
 public:
  /// The blueprints must outlive the world.
  World(Road road, std::uint64_t seed);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Running it
  void open(const Blueprint& scene);  ///< Changes the scene at once; not for use from a behaviour.
  void update(Time elapsed);          ///< One frame.
  Pointer& pointer() { return pointer_; }
  Output& output() { return output_; }
  Output take_output() { return std::exchange(output_, {}); }

  // Scenes
  void load_scene(int index);  ///< At the end of the frame. The old scene gets no more input.
  bool leaving() const { return next_scene_ != nullptr; }
  const Road& road() const { return road_; }
  const Blueprint& scene() const { return *scene_; }
  std::optional<int> scene_index() const;  ///< Nothing for a scene off the road.
  std::uint64_t scenes_opened() const { return scenes_opened_; }
  const std::vector<Vec2>& path(std::string_view name) const;

  // Objects
  const std::vector<std::shared_ptr<Object>>& objects() const { return objects_; }  ///< In file order.
  Object& find(std::string_view name) const;  ///< The first active one, or a SceneError.
  Object& spawn(const Blueprint& blueprint);  ///< Adds its objects to the scene and returns the first.

  /// Until `object` is destroyed, only it and its children take input, and time and sound stand still.
  void hold_for(Object& object);
  Object* modal() const { return modal_.get(); }
  bool held() const { return modal() != nullptr; }

  // Services
  Time now() const { return now_; }  ///< Runs on across scene loads.
  Time scene_time() const { return now_ - scene_began_; }
  Random& random() { return random_; }

 private:
  friend class Behaviour;
  friend class Object;
  friend class Pointer;

  void advance(Time elapsed);
  void enlist(Behaviour& behaviour, Object& object);
  void create(Behaviour& behaviour);
  void start_behaviours();
  void run_frame_hooks();
  void destroy_objects(bool persistent_too);
  std::uint64_t new_voice() { return ++voices_; }

  Road road_;
  const Blueprint* scene_ = nullptr;
  const Blueprint* next_scene_ = nullptr;
  std::uint64_t scenes_opened_ = 0;
  std::uint64_t voices_ = 0;
  Time now_{};
  Time scene_began_{};
  Random random_;
  Output output_;

  std::vector<std::shared_ptr<Object>> objects_;
  std::vector<Behaviour*> behaviours_;  // In the order in which they were attached.
  bool building_ = false;               // Creation hooks wait until the whole blueprint stands.
  ObjectRef modal_;

  Tweens tweens_;
  Scheduler scheduler_{now_, output_};
  Pointer pointer_{*this};
};

}  // namespace bf
