#include "platform/speaker.hpp"

namespace bf {
namespace {

// Leaves room for two effects at once over the music.
constexpr int volume = MIX_MAX_VOLUME * 6 / 10;
// Loops have no quiet end of their own: cut off, they would click.
constexpr int fade_milliseconds = 40;
// Anything longer is music, and is decoded as it plays.
constexpr Time longest_effect = 10s;

}  // namespace

Speaker::Speaker() {
  const Hush hush;
  has_device_ = audio_.running() && Mix_OpenAudio(44'100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (!has_device_) return;
  Mix_AllocateChannels(static_cast<int>(channel_voices_.size()));
  Mix_Volume(-1, volume);
  Mix_VolumeMusic(volume);
}

Speaker::~Speaker() {
  if (!has_device_) return;
  chunks_.clear();
  music_.reset();
  Mix_CloseAudio();
  Mix_Quit();
}

void Speaker::obey(const SoundCommand& command) {
  if (!has_device_) return;
  silence(command.voice);
  if (command.clip == nullptr) return;
  if (command.clip->length > longest_effect) {
    stream(command);
  } else {
    play(command);
  }
  if (paused_) set_paused(true);
}

void Speaker::set_paused(bool paused) {
  if (!has_device_ || (!paused && !paused_)) return;
  paused_ = paused;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

void Speaker::silence(std::uint64_t voice) {
  if (voice == music_voice_) Mix_HaltMusic();
  for (int channel = 0; channel < std::ssize(channel_voices_); ++channel) {
    if (channel_voices_[channel] == voice) Mix_FadeOutChannel(channel, fade_milliseconds);
  }
}

void Speaker::stream(const SoundCommand& command) {
  music_.reset(Mix_LoadMUS(command.clip->file.c_str()));
  if (!music_) throw AssetError("damaged sound " + command.clip->file);
  music_voice_ = command.voice;
  Mix_PlayMusic(music_.get(), command.loop ? -1 : 1);
}

void Speaker::play(const SoundCommand& command) {
  auto& chunk = chunks_[command.clip];
  if (!chunk) chunk.reset(Mix_LoadWAV(command.clip->file.c_str()));
  if (!chunk) throw AssetError("damaged sound " + command.clip->file);

  const int channel = Mix_PlayChannel(-1, chunk.get(), command.loop ? -1 : 0);
  if (channel < 0) return;  // All busy: in such a din one sound is not missed.
  Mix_Volume(channel, volume);
  channel_voices_[channel] = command.voice;
}

}  // namespace bf
