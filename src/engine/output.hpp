#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/errors.hpp"
#include "engine/media.hpp"

namespace bf {

/// Starts a clip on a voice, in place of what that voice was playing. No clip silences the voice.
struct SoundCommand {
  std::uint64_t voice = 0;
  const Clip* clip = nullptr;
  bool loop = false;
};

struct LogLine {
  std::string text;
  bool warning = false;
};

/// What the game asks of the outside, the picture aside. Whoever runs the world takes it after each frame.
struct Output {
  std::vector<SoundCommand> sounds;
  std::vector<LogLine> log;
  std::vector<std::string> links;
  bool show_cursor = false;

  /// Runs game code. If the scene lacks something it needs, it ends there with one log line.
  template <class Code>
  void guard(Code&& code) {
    try {
      code();
    } catch (const SceneError& error) {
      log.push_back({error.what(), true});
    }
  }
};

}  // namespace bf
