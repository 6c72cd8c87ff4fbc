#pragma once

#include <functional>
#include <memory>
#include <string>

// All that the executables need of the platform. No SDL shows through it.

namespace bf {

class World;
struct Blueprint;

/// Beside the executable in a build, or under share/ in an installation.
std::string default_assets_folder();

/// A world in which nothing has run yet, and the scene that it is to open.
struct Loaded {
  World& world;
  const Blueprint& first_scene;
};

/// Runs a world in a window, with sound, until the window is closed. `load` is called on another thread, while
/// the window opens, and may only read files. The world runs on the caller's thread.
void run_in_window(const std::function<Loaded()>& load, const std::string& assets, bool fullscreen);

/// Draws a world at 1280×720 with the game's own renderer, but without a display.
class Camera {
 public:
  explicit Camera(const std::string& assets);
  ~Camera();

  void draw(const World& world);
  void save(const std::string& png_file) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace bf
