#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace bf {

/// The machine cannot do what the game needs: no display, no memory for a texture.
struct PlatformError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Owns an SDL object and frees it with its own function.
template <class Type, auto release>
struct Freer {
  // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): SDL_free passes for free() when analysed.
  void operator()(Type* object) const { release(object); }
};
template <class Type, auto release>
using Owned = std::unique_ptr<Type, Freer<Type, release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

template <class Type>
Type* checked(Type* made, const std::string& attempt) {
  if (made == nullptr) throw PlatformError("cannot " + attempt + ": " + SDL_GetError());
  return made;
}

/// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag);
  ~Subsystem();
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

  bool running() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

/// Shuts stderr while it lives. System libraries chatter when they probe for devices that are not there.
class Hush {
 public:
  Hush();
  ~Hush();
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;

 private:
  int stderr_copy_;
};

}  // namespace bf
