#pragma once

#include "engine/behaviour.hpp"

namespace bf {

/// Keeps its object, and so the music on it, alive across scene loads. Only the first copy survives.
class BgSoundController final : public Behaviour {
 public:
  BgSoundController() : Behaviour("BgSoundController") {}

  static BgSoundController* Instance() { return instance; }

 private:
  void on_create() override;
  void on_destroy() override;

  static inline BgSoundController* instance = nullptr;
};

}  // namespace bf
