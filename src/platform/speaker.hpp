/*
 * Plays short clips on mixer channels and long ones as the single music stream, noting the voice
 * of each so that a later command for it can silence it.
 */
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/output.hpp"
#include "platform/sdl.hpp"

namespace bf {

/// Plays what the world asks for. Without a sound device it does nothing.
class Speaker {
 public:
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  bool has_device() const { return has_device_; }
  void obey(const SoundCommand& command);
  void set_paused(bool paused);

 private:
  void silence(std::uint64_t voice);
  void stream(const SoundCommand& command);
  void play(const SoundCommand& command);

  // Declared first: it must run before the constructor opens the device.
  Subsystem audio_{SDL_INIT_AUDIO};
  bool has_device_ = false;
  bool paused_ = false;
  std::map<const Clip*, Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;
  std::array<std::uint64_t, 16> channel_voices_{};
  Owned<Mix_Music, Mix_FreeMusic> music_;
  std::uint64_t music_voice_ = 0;
};

}  // namespace bf
