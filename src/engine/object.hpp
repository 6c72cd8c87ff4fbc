#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/components.hpp"
#include "engine/particles.hpp"
#include "engine/tween_settings.hpp"

namespace bf {

class Behaviour;
class World;

/// What an object may carry besides its behaviours.
struct Components {
  std::optional<Sprite> sprite;
  std::optional<Text> text;
  std::optional<Button> button;
  std::optional<Collider> collider;
  std::optional<SoundSource> sound;
  std::optional<Particles> particles;
};

/// A named thing in a scene. Its memory is kept until the scene is left, even if it is destroyed sooner.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object(World& world, std::string name, Object* parent, const Transform& local);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  World& world() const { return world_; }

  // Family and life
  Object* parent() const { return parent_; }
  void set_parent(Object& parent);               ///< Keeps its place, turn and size on screen.
  bool is_within(const Object& ancestor) const;  ///< True of the object itself, too.
  bool active() const;                           ///< Only if all its ancestors are.
  void set_active(bool active) { active_ = active; }
  void make_persistent();  ///< It becomes a root object that outlives scene loads.
  bool persistent() const;
  void destroy();  ///< Ends it, its children and all that they have under way.
  bool destroyed() const { return destroyed_; }

  // Place
  const Transform& local() const { return local_; }
  Transform placement() const;  ///< Position, scale and angle in the world.
  Vec2 position() const { return placement().position; }
  void set_position(Vec2 position) { set_position_in(nullptr, position); }
  void set_position_in(const Object* frame, Vec2 position);  ///< In `frame`'s coordinates, or the world's.
  void set_scale(Vec2 scale) { local_.scale = scale; }
  void set_angle(float degrees, Space space = Space::local);
  void show() { set_scale({1, 1}); }
  void hide() { set_scale({0, 0}); }  ///< Unseen and untouchable, but it can still be found.
  float depth = 0;                    ///< Carried along; draw orders decide what is on top.

  // Tweens. One of each kind runs at a time: a new one takes over, unless it is the very same.
  void move_to(Target target, Pace pace, Manner manner = {});
  void move_along(std::string_view path, Pace pace, Manner manner = {});  ///< A named path, in the world.
  void scale_to(Target target, Pace pace, Manner manner = {});
  void rotate_to(float degrees, Pace pace, Manner manner = {});
  void shake_scale(Vec2 amount, Seconds duration, Manner manner = {});
  void pause_tweens();  ///< Those it holds now; later ones run as usual.
  void resume_tweens();

  // Components. Asking for one that the object lacks is a SceneError.
  Sprite& sprite() { return need(components.sprite, "sprite"); }
  Text& text() { return need(components.text, "text"); }
  Button& button() { return need(components.button, "button"); }
  Collider& collider() { return need(components.collider, "collider"); }
  Box bounds();  ///< The box around its sprite, as drawn.
  void play_sound();
  void stop_sound();
  /// The effects of its children start and stop with its own.
  void play_particles();
  void stop_particles();
  bool playing() const;  ///< Its sound or its particle effect.
  Components components;

  // Behaviours
  template <class Kind>
  Kind& attach() {
    return static_cast<Kind&>(attach(std::make_unique<Kind>()));
  }
  Behaviour& attach(std::unique_ptr<Behaviour> behaviour);  ///< It starts before the next event or frame.
  Behaviour& behaviour(std::string_view name);
  bool has_behaviour(std::string_view name) const { return find_behaviour(name) != nullptr; }
  std::vector<Behaviour*> behaviours() const;  ///< Those that have not been removed.

 private:
  template <class Component>
  Component& need(std::optional<Component>& component, std::string_view what) {
    if (!component) lacks(what);
    return *component;
  }
  [[noreturn]] void lacks(std::string_view what) const;
  std::vector<Object*> children() const;
  Behaviour* find_behaviour(std::string_view name) const;
  void add_tween(TweenSettings settings);

  World& world_;
  std::string name_;
  Object* parent_;
  Transform local_;
  bool active_ = true;
  bool persistent_ = false;
  bool destroyed_ = false;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

/// A reference that may be kept for longer than a scene. Using an empty or outlived one is a SceneError.
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(Object& object) : object_(object.weak_from_this()) {}

  Object* get() const;  ///< Null if there is none.
  Object& operator*() const;
  Object* operator->() const { return &**this; }

 private:
  std::weak_ptr<Object> object_;
};

}  // namespace bf
