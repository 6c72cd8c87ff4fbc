/*
 * Keeps the family tree of a scene's objects and passes their requests on to the World. An object
 * stores a transform relative to its parent; its place in the world, whether it is active and
 * whether it persists are worked out on demand by walking up the parents, while children are found
 * by scanning the World's object list. Tweens are handed to the World, and sound commands are
 * queued in its output. Destroying sets a flag that other methods test, and ObjectRef treats a
 * flagged object as gone.
 */
#include "engine/object.hpp"

#include <fmt/core.h>

#include "engine/behaviour.hpp"
#include "engine/world.hpp"

namespace bf {

using Kind = TweenSettings::Kind;

Object::Object(World& world, std::string name, Object* parent, const Transform& local)
    : world_(world), name_(std::move(name)), parent_(parent), local_(local) {
  set_angle(local.angle);
}

Object::~Object() = default;

void Object::set_parent(Object& parent) {
  // Since is_within() is also true of the object itself, this rules out self-parenting as well as
  // longer loops, in which the walks up the parents would never end.
  if (parent.is_within(*this) || parent.destroyed()) {
    throw SceneError(fmt::format(R"("{}" cannot become a child of "{}")", name_, parent.name_));
  }
  // Worked out before parent_ changes, because placement() still has to go through the old parent.
  local_ = parent.placement().undo(placement(), local_);
  set_angle(local_.angle);
  parent_ = &parent;
}

bool Object::is_within(const Object& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->is_within(ancestor));
}

bool Object::active() const { return active_ && !destroyed_ && (parent_ == nullptr || parent_->active()); }

void Object::make_persistent() {
  local_ = placement();
  parent_ = nullptr;
  persistent_ = true;
}

// The root's flag decides, so a persistent object that is given a parent later follows that
// parent's root instead.
bool Object::persistent() const { return parent_ != nullptr ? parent_->persistent() : persistent_; }

void Object::destroy() {
  if (destroyed_) return;
  // Set before anything else ends, so that a repeated call returns at once. Both loops run over
  // fresh lists and are not disturbed if the underlying ones change.
  destroyed_ = true;
  for (Behaviour* behaviour : behaviours()) behaviour->remove();
  if (components.sound) stop_sound();
  world_.tweens_.drop_orphans();
  for (Object* child : children()) child->destroy();
}

std::vector<Object*> Object::children() const {
  std::vector<Object*> children;
  for (const auto& object : world_.objects()) {
    if (object->parent_ == this) children.push_back(object.get());
  }
  return children;
}

Transform Object::placement() const { return parent_ != nullptr ? parent_->placement().apply(local_) : local_; }

void Object::set_position_in(const Object* frame, Vec2 position) {
  // The position goes from the frame to the world and from there to the parent. With a parent at
  // (10, 0), neither scaled nor turned, the world position (12, 0) is stored as (2, 0). If the
  // frame is the parent, or both are null, the position can be stored as it is.
  if (frame != parent_) {
    if (frame != nullptr) position = frame->placement().apply(position);
    if (parent_ != nullptr) position = parent_->placement().undo(position, local_.position);
  }
  local_.position = position;
}

void Object::set_angle(float degrees, Space space) {
  if (space == Space::world && parent_ != nullptr) {
    degrees = parent_->placement().undo({.angle = degrees}, local_).angle;
  }
  local_.angle = wrap_angle(degrees);
}

void Object::move_to(Target target, Pace pace, Manner manner) { add_tween({Kind::move, target, pace, manner}); }

void Object::move_along(std::string_view path, Pace pace, Manner manner) {
  manner.space = Space::world;
  add_tween({Kind::move, {}, pace, manner, world_.path(path)});
}

void Object::scale_to(Target target, Pace pace, Manner manner) {
  add_tween({Kind::scale, target, pace, manner});
}

void Object::rotate_to(float degrees, Pace pace, Manner manner) {
  add_tween({Kind::rotate, {.z = degrees}, pace, manner});
}

void Object::shake_scale(Vec2 amount, Seconds duration, Manner manner) {
  add_tween({Kind::shake, {amount.x, amount.y}, duration, manner});
}

void Object::pause_tweens() { world_.tweens_.set_paused(*this, true); }

void Object::resume_tweens() { world_.tweens_.set_paused(*this, false); }

void Object::add_tween(TweenSettings settings) {
  world_.tweens_.add(Tween(*this, std::move(settings), world_.random().bits()));
}

Box Object::bounds() { return draw_item(sprite(), placement()).bounds(); }

void Object::play_sound() {
  SoundSource& source = need(components.sound, "sound source");
  if (destroyed_) return;
  // Voice 0 means that none has been given out yet. The voice is kept, so playing again replaces
  // the object's earlier sound instead of overlapping it.
  if (source.voice == 0) source.voice = world_.new_voice();
  // A clip of 2 seconds started at second 10 is silent from second 12; a loop has no such moment.
  source.silent_from = source.loop ? Time::max() : world_.now() + source.clip->length;
  world_.output().sounds.push_back({source.voice, source.clip, source.loop});
}

void Object::stop_sound() {
  SoundSource& source = need(components.sound, "sound source");
  if (world_.now() < source.silent_from) world_.output().sounds.push_back({.voice = source.voice});
  source.silent_from = {};
}

void Object::play_particles() {
  need(components.particles, "particle effect").play(world_.now(), world_.random().bits());
  // The effects form a chain: a child without one ends it, and grandchildren below that child are
  // not reached.
  for (Object* child : children()) {
    if (child->components.particles) child->play_particles();
  }
}

void Object::stop_particles() {
  need(components.particles, "particle effect").stop(world_.now());
  for (Object* child : children()) {
    if (child->components.particles) child->stop_particles();
  }
}

bool Object::playing() const {
  return (components.sound && world_.now() < components.sound->silent_from) ||
         (components.particles && components.particles->playing(world_.now()));
}

Behaviour& Object::attach(std::unique_ptr<Behaviour> behaviour) {
  if (destroyed_) throw SceneError(fmt::format(R"("{}" has been destroyed)", name_));
  // The reference stays good when the vector grows, because the vector moves the owning pointers
  // and not the behaviours.
  Behaviour& attached = *behaviours_.emplace_back(std::move(behaviour));
  world_.enlist(attached, *this);
  return attached;
}

Behaviour& Object::behaviour(std::string_view name) {
  if (Behaviour* found = find_behaviour(name)) return *found;
  lacks(fmt::format(R"(behaviour "{}")", name));
}

Behaviour* Object::find_behaviour(std::string_view name) const {
  for (Behaviour* behaviour : behaviours()) {
    if (behaviour->name() == name) return behaviour;
  }
  return nullptr;
}

std::vector<Behaviour*> Object::behaviours() const {
  std::vector<Behaviour*> present;
  // Removed behaviours stay in behaviours_, so pointers to them do not dangle while the object
  // lives.
  for (const auto& behaviour : behaviours_) {
    if (!behaviour->removed()) present.push_back(behaviour.get());
  }
  return present;
}

void Object::lacks(std::string_view what) const {
  throw SceneError(fmt::format(R"("{}" has no {})", name_, what));
}

Object* ObjectRef::get() const {
  const auto object = object_.lock();
  return object && !object->destroyed() ? object.get() : nullptr;
}

Object& ObjectRef::operator*() const {
  if (Object* object = get()) return *object;
  throw SceneError("A field refers to no object");
}

}  // namespace bf
