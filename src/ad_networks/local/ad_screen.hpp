#pragma once

#include <functional>

#include "engine/behaviour.hpp"
#include "engine/blueprint.hpp"

namespace bf {

/// Sits on a full-screen ad and answers its close button.
class FullScreenAd final : public Behaviour {
 public:
  FullScreenAd() : Behaviour("FullScreenAd") { declare("close", &FullScreenAd::close); }

  std::function<void()> on_close = [] {};

 private:
  void close() { on_close(); }
};

/// Where the local networks show their ads: over the scene, and on through scene loads.
class AdScreen {
 public:
  /// How a full-screen ad comes to its end. The close button finishes it.
  enum class Ending { finished, skipped, followed, failed };
  using Ended = std::function<void(Ending)>;

  void join(World& world) { world_ = &world; }

  Object& show_banner(const Blueprint& banner);  ///< Destroy the object to take it down.
  bool shows_banner() const { return banner_.get() != nullptr; }

  /// Takes all input and holds the game until it ends. One at a time: false if another is showing.
  [[nodiscard]] bool show_full_screen(const Blueprint& ad, Ended ended);
  bool busy() const { return full_screen_.get() != nullptr; }
  void end_full_screen(Ending ending);

 private:
  Object& overlay(const Blueprint& blueprint);

  World* world_ = nullptr;
  ObjectRef banner_;
  ObjectRef full_screen_;
  Ended ended_;
};

}  // namespace bf
