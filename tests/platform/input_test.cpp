/*
 * Checks that touches land on the right spot of the view in windows of four shapes. Each test
 * works out a pixel, finger() turns it into an SDL event and pushes it on SDL's queue, and Input
 * polls it into the world's pointer. The results are then read from the world, as a link that was
 * opened or a crate that moved, so the whole path from window to object is covered.
 */
#include "platform/input.hpp"

#include <fmt/core.h>

#include <glm/common.hpp>

#include "platform/painter.hpp"
#include "support/playing.hpp"

namespace bf {
namespace {

/// The game in a window that has been resized and painted. Fingers come through SDL's own queue.
class Fingers : public testing::TestWithParam<glm::ivec2>, public Playing {
 protected:
  Fingers() : Playing("main_menu") {
    // Painting before the resize makes the painter meet a change of size, not just start at the
    // final one.
    painter.paint(world);
    SDL_SetWindowSize(SDL_RenderGetWindow(&window.renderer()), GetParam().x, GetParam().y);
  }

  // The middle of the view falls on the middle of the window. The y axis is flipped because pixels
  // count downwards, and the floor picks a whole pixel.
  Vec2 pixel_at(Vec2 point) const { return glm::floor(size / 2.F + Vec2(point.x, -point.y) * zoom); }

  void finger(SDL_EventType type, Vec2 pixel) {
    // SDL gives finger positions as shares of the window from 0 to 1. The half aims at the centre
    // of the pixel, so pixel 0 of 1280 becomes 0.5 / 1280.
    const Vec2 share = (pixel + 0.5F) / size;
    SDL_Event event{};
    event.type = type;
    event.tfinger.x = share.x;
    event.tfinger.y = share.y;
    painter.paint(world);
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    input.poll();
  }

  // Members are initialised in this order: zoom needs size, and painter and input need window.
  const Vec2 size = GetParam();
  const float zoom = std::min(size.x / view.size().x, size.y / view.size().y);
  Window window{Window::Mode::offscreen};
  Painter painter{window, built_assets};
  Input input{window, world.pointer()};
};

TEST_P(Fingers, ATapPressesWhatIsUnderItAndNothingFromABar) {
  const auto presses_the_star = [&](Vec2 pixel) {
    finger(SDL_FINGERDOWN, pixel);
    finger(SDL_FINGERUP, pixel);
    return !world.take_output().links.empty();
  };
  Object& star = world.find("rate");
  EXPECT_TRUE(presses_the_star(pixel_at(star.position())));

  // The window's corner is the view's only if there are no bars.
  star.set_position(view.min);
  star.collider().size = {20, 20};
  // At 1280x720 both products are 11520, so the corner pixel belongs to the view and the tap
  // counts. At 1024x768 they are 9216 and 12288, so that pixel is in a bar and must do nothing,
  // even though the enlarged collider reaches past the corner.
  EXPECT_EQ(presses_the_star({0, size.y - 1}), size.x * 9 == size.y * 16);
}

TEST_P(Fingers, APieceStaysUnderTheFingerThatDragsIt) {
  world.open(game.library().scene("delivery"));
  const Object& crate = world.find("box3");
  const Vec2 home = crate.position();
  const Vec2 from = pixel_at(home + Vec2(0, 0.4F));
  const Vec2 to = pixel_at({-4, 2});
  // Built from the two pixels, not from {-4, 2}, because pixel_at rounds down to whole pixels.
  const Vec2 carried = home + Vec2(to.x - from.x, from.y - to.y) / zoom;

  finger(SDL_FINGERDOWN, from);
  finger(SDL_FINGERMOTION, to);
  EXPECT_THAT(crate.position(), Near(carried.x, carried.y));
  finger(SDL_FINGERUP, to);
  EXPECT_THAT(crate.position(), Near(home.x, home.y));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Fingers,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(720, 1280),
                                         glm::ivec2(2560, 1080)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
}  // namespace bf
