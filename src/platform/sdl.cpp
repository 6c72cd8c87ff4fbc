/*
 * Starts and stops SDL's subsystems, with stderr silenced during the start.
 */
#include "platform/sdl.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace bf {

Subsystem::Subsystem(Uint32 flag) : flag_(flag) {
  const Hush hush;
  running_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem() {
  if (running_) SDL_QuitSubSystem(flag_);
  // A mask of zero asks for all subsystems, so the last one to stop also shuts SDL down.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

Hush::Hush() : stderr_copy_(dup(STDERR_FILENO)) {
  const int nowhere = open("/dev/null", O_WRONLY);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

Hush::~Hush() {
  if (stderr_copy_ < 0) return;
  dup2(stderr_copy_, STDERR_FILENO);
  close(stderr_copy_);
}

}  // namespace bf
