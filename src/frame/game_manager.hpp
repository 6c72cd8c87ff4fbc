#pragma once

#include <cstdint>

namespace bf {

/// The little state that outlives a scene load.
class GameManager {
 public:
  static GameManager& Instance() {
    static GameManager instance;
    return instance;
  }

  /// Arrivals at the loading scene since the title scene or `modeling1` last started.
  std::int32_t adCount = 0;

 private:
  GameManager() = default;
};

}  // namespace bf
