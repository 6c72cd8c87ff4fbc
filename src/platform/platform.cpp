/*
 * Runs a world in a window, or draws one offscreen through Camera. run_in_window() loads on a
 * second thread while the window opens, then gives the world to play(), whose loop waits for the
 * next frame, polls input, updates the world, carries out its output and paints.
 */
#include "platform/platform.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <thread>

#include "engine/world.hpp"
#include "platform/input.hpp"
#include "platform/painter.hpp"
#include "platform/speaker.hpp"

namespace bf {
namespace {

using Clock = std::chrono::steady_clock;

void carry_out(const Output& output, Speaker& speaker) {
  for (const SoundCommand& command : output.sounds) speaker.obey(command);
  for (const LogLine& line : output.log) {
    std::fputs(fmt::format("{}{}\n", line.warning ? "warning: " : "", line.text).c_str(), stderr);
  }
  for (const std::string& link : output.links) SDL_OpenURL(link.c_str());
  if (output.show_cursor) SDL_ShowCursor(SDL_ENABLE);
}

void play(World& world, Window& window, Painter& painter) {
  Input input(window, world.pointer());
  const auto show = [&] {
    painter.paint(world);
    SDL_RenderPresent(&window.renderer());
  };
  show();  // Before measuring the window's frame and opening the sound device, which can be slow.
  window.make_room_for_frame();
  Speaker speaker;
  if (!speaker.has_device()) std::fputs("No sound device: the game will be silent.\n", stderr);

  // Taken after the slow steps above, so that the first update does not count their time.
  auto last_frame = Clock::now();
  // At 60 Hz a frame due at 100 ms is followed by one due at 116.7 ms, even if work ended at 110.
  // If it ended at 130, the next is due at once and lost frames are not made up.
  auto due = last_frame;
  while (!input.closed()) {
    // Vsync is only a request, so keep to the display's pace by the clock as well.
    due = std::max(due + window.refresh_period(), Clock::now());
    std::this_thread::sleep_until(due);

    input.poll();
    if (input.hidden()) {
      speaker.set_paused(true);
      input.wait_while_hidden();
      // Time spent hidden must not reach the world as one huge step.
      last_frame = Clock::now();
    }
    const auto now = Clock::now();
    world.update(to_time(now - std::exchange(last_frame, now)));
    // Comes before carry_out(), so that new sounds start under the right pause state.
    speaker.set_paused(world.held());
    carry_out(world.take_output(), speaker);
    show();
  }
}

}  // namespace

std::string default_assets_folder() {
  const Owned<char, SDL_free> base(SDL_GetBasePath());
  const std::filesystem::path folder = base ? base.get() : ".";
  const auto installed = (folder / BF_INSTALLED_ASSETS).lexically_normal();
  return std::filesystem::exists(installed) ? installed : folder / "assets";
}

void run_in_window(const std::function<Loaded()>& load, const std::string& assets, bool fullscreen) {
  auto loading = std::async(std::launch::async, [&] {
    const Loaded loaded = load();
    return std::pair(loaded, decode_all(images_in_use(loaded.first_scene)));
  });
  std::optional<Window> window;
  try {
    window.emplace(fullscreen ? Window::Mode::fullscreen : Window::Mode::windowed);
  } catch (const PlatformError&) {
    loading.get();  // A bad option or file is the first thing to hear about.
    throw;
  }

  auto [loaded, first_art] = loading.get();
  // Declared after the window, so it is destroyed first, while the renderer that its textures need
  // still exists.
  Painter painter(*window, assets, std::move(first_art));
  window->show(assets + "/art/common/icon.png");
  loaded.world.open(loaded.first_scene);
  play(loaded.world, *window, painter);
}

struct Camera::Parts {
  explicit Parts(const std::string& assets) : painter(window, assets) {}

  // Must stay ahead of the painter, which is built on it and must be destroyed before it.
  Window window{Window::Mode::offscreen};
  Painter painter;
};

Camera::Camera(const std::string& assets) : parts_(std::make_unique<Parts>(assets)) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
Camera::~Camera() = default;

void Camera::draw(const World& world) {
  parts_->painter.paint(world);
  // Carries out the queued drawing without presenting it, so save() can still read the picture.
  SDL_RenderFlush(&parts_->window.renderer());
}

void Camera::save(const std::string& png_file) const { parts_->painter.save(png_file); }

}  // namespace bf
