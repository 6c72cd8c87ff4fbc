#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/object.hpp"
#include "engine/sequence.hpp"

namespace bf {

/// A setting that a scene file may fill in.
struct Field {
  std::variant<std::string*, bool*, ObjectRef*> value;
  bool (*accepts)(std::string_view) = nullptr;  ///< A check on a text.
  std::string_view expected{};                  ///< What the check wants, for the error message.
};

/// "ball" and 3 make "ball3".
std::string numbered(std::string_view stem, int number);

/// Game code on a scene object. Its constructor only declares the names it answers to; the work starts in
/// the hooks. All that it has under way ends with it.
class Behaviour {
 public:
  explicit Behaviour(std::string name) : name_(std::move(name)) {}
  virtual ~Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  const std::string& name() const { return name_; }
  Object& object() const { return *object_; }
  World& world() const { return object_->world(); }

  void remove();  ///< It gets no more hooks or calls.
  bool removed() const { return !alive_; }

  // By name
  bool handles(std::string_view handler) const { return handlers_.contains(handler); }
  void call(std::string_view handler);
  const Field* find_field(std::string_view name) const;

  /// Wraps code for somebody else to keep: it does nothing once this behaviour is gone.
  template <class Code>
  auto callback(Code code) {
    return [this, code, alive = std::weak_ptr(alive_)](const auto&... arguments) {
      if (!alive.expired()) guard([&] { code(arguments...); });
    };
  }
  template <class Self, class... Parameters>
  auto callback(void (Self::*member)(Parameters...)) {
    return callback(std::bind_front(member, static_cast<Self*>(this)));
  }

 protected:
  // Hooks
  virtual void on_create() {}  ///< Before any start hook of the scene.
  virtual void on_start() {}   ///< Once, as soon as its object is active.
  virtual void on_frame() {}
  virtual void on_destroy() {}

  // Pointer hooks, in world coordinates. They need a collider, and takes_pointer() to say yes.
  virtual bool takes_pointer() const { return false; }
  virtual void on_press(Vec2 /*pointer*/) {}
  virtual void on_drag(Vec2 /*pointer*/) {}  ///< On every move and every frame while it is held.
  virtual void on_release() {}

  // Declaring names, in the constructor. Extra arguments are passed on to the member.
  template <class Self, class... Parameters, class... Arguments>
  void declare(std::string name, void (Self::*handler)(Parameters...), Arguments... arguments) {
    handlers_[std::move(name)] = std::bind_front(handler, static_cast<Self*>(this), arguments...);
  }
  template <class Self, class... Parameters, class... Arguments>
  void declare(std::string name, Sequence (Self::*sequence)(Parameters...), Arguments... arguments) {
    sequences_[std::move(name)] = std::bind_front(sequence, static_cast<Self*>(this), arguments...);
  }
  /// One member under the names `stem`1 to `stem``count`; it is told which by its number.
  template <class Member>
  void declare_family(std::string_view stem, int count, Member member) {
    for (int number = 1; number <= count; ++number) declare(numbered(stem, number), member, number);
  }
  void declare_field(std::string name, Field field) { fields_[std::move(name)] = field; }

  // Time
  void start(std::string_view sequence);  ///< Runs its first step at once.
  void start(Sequence sequence);
  void stop_sequence(std::string_view sequence);  ///< Every run of that name.
  void call_after(Seconds delay, std::string_view handler);
  void call_repeatedly(Seconds delay, Seconds interval, std::string_view handler);

  // The scene
  Object& find(std::string_view name) const;  ///< The first active object of that name, or a SceneError.
  Object& find(std::string_view stem, int number) const { return find(numbered(stem, number)); }
  void load_scene(int index) const;  ///< Takes effect at the end of the frame.
  void log(std::string text) const;
  void warn(std::string text) const;

 private:
  friend class Pointer;
  friend class World;

  template <class Value>
  using ByName = std::map<std::string, Value, std::less<>>;

  void guard(const std::function<void()>& code) const;
  Sequence calls(Seconds delay, std::optional<Seconds> interval, std::string handler);

  std::string name_;
  Object* object_ = nullptr;
  bool created_ = false;
  bool started_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>();  // Callbacks watch it expire.
  ByName<std::function<void()>> handlers_;
  ByName<std::function<Sequence()>> sequences_;
  ByName<Field> fields_;
};

}  // namespace bf
