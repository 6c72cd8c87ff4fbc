#include <array>

#include "stages/stage.hpp"
#include "stages/stages.hpp"

namespace bf {
namespace {

constexpr int balls = 15;
constexpr int wheels = 9;
constexpr PlaceMove shot{.flight = 0.7s, .settle_after = 0.5s, .settle = 0.3s};

/// Where "b1" and up come to lie in the basket.
constexpr std::array<Target, balls> places{{
    {1.208F, -0.306F},
    {-0.0518F, -1.104F},
    {1.151F, -1.012F},
    {3.97F, -1.0589F},
    {3.05F, -1.04F},
    {0.5364F, -0.9488F},
    {1.64F, -1.0121F},
    {3.58F, -0.43F},
    {2.87F, -0.259F},
    {2.19F, -1.13F},
    {1.93F, -0.53F},
    {2.044F, -0.18F},
    {0.617F, -0.1755F},
    {0.0483F, -0.4504F},
    {2.59F, -0.916F},
}};

/// One turn of the crank, and the machine wraps the cores in felt and shoots them into a basket, which rides
/// off.
class ball_making final : public Stage {
 public:
  ball_making() : Stage("ball_making", 8) {
    declare_control("handle", "handle_action");
    declare("handle_action", &ball_making::handle_action);
  }

 private:
  Sequence handle_action() {
    co_await 0.1s;
    find("handle").rotate_to(full_spin, 3s, {.repeat = Repeat::loop});
    co_await 2s;
    find("handle").pause_tweens();
    co_await 1s;
    for (int ball = 1; ball <= balls; ++ball) {
      find("shot_s").play_sound();
      find("b", ball).scale_to({1, 1}, 0.4s);
      shot.send(find("b", ball), "ball_path", places[ball - 1]);
      co_await 1s;
    }
    co_await 0.5s;
    for (int ball = 1; ball <= balls; ++ball) find("b", ball).set_parent(find("basket"));
    co_await 1s;
    rotate(wheels);
    find("basket").move_to({8, -0.95F}, 2s);
    co_await 2s;
    stop(wheels);
    co_await finale();
  }
};

}  // namespace

std::unique_ptr<Behaviour> make_ball_making() { return std::make_unique<ball_making>(); }

}  // namespace bf
