#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/object.hpp"

namespace bf {

/// Stands in for the line to an ad server: it answers each request a moment later, in scene time.
class Connection {
 public:
  using Error = std::optional<std::string>;
  using Answer = std::function<void(const Error&)>;

  void join(World& world) { world_ = &world; }

  /// The answer and its delay are settled now. It comes even if the scene has changed by then.
  void request(Answer answer);

  bool online = true;
  Seconds delay = 0.25s;

 private:
  World* world_ = nullptr;
  ObjectRef timer_;
};

}  // namespace bf
