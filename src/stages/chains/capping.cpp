/*
 * Scripts a stage of two tap chains, one after the other. The last link of each chain has a
 * handler of its own, roll15() or ball15(), which sends that shell off and starts the sequence
 * that follows. The first sequence changes the baskets and leads on to the upper chain; the second
 * runs the press, carries the result away and ends in finale().
 */
#include "frame/ad_break.hpp"
#include "stages/chains/mould.hpp"
#include "stages/stage.hpp"
#include "stages/stages.hpp"

namespace bf {
namespace {

constexpr int hollows = 15;
constexpr int wheels = 9;

constexpr auto lower_links = mould_links(21, 18, 15);
constexpr TapChain lower_shells{.links = lower_links, .scale = 0.9F};

constexpr auto upper_links = std::to_array<TapChain::Link>({
    {"ball1", "ball1", {0.0278F, -2.45F}, {}, "ball_pathleft"},
    {"ball2", "ball2", {1.2F, -2.45F}, {}, "ball_pathleft"},
    {"ball3", "ball3", {2.39F, -2.53F}, {}, "ball_path"},
    {"ball4", "ball4", {3.6F, -2.488F}, {}, "ball_pathright"},
    {"ball5", "ball5", {4.86F, -2.5F}, {}, "ball_pathright"},
    {"ball6", "ball6", {0.054F, -2.19F}, {}, "ball_pathleft"},
    {"ball7", "ball7", {1.27F, -2.21F}, {}, "ball_pathleft"},
    {"ball8", "ball8", {2.42F, -2.19F}, {}, "ball_path"},
    {"ball9", "ball9", {3.62F, -2.18F}, {}, "ball_pathright"},
    {"ball10", "ball10", {4.94F, -2.198F}, {}, "ball_pathright"},
    {"ball11", "ball11", {4.88F, -1.83F}, {}, "ball_pathright"},
    {"ball12", "ball12", {3.62F, -1.81F}, {}, "ball_pathright"},
    {"ball13", "ball13", {2.41F, -1.81F}, {}, "ball_path"},
    {"ball14", "ball14", {1.26F, -1.83F}, {}, "ball_pathleft"},
    {"ball15", "ball15", {0.024F, -1.82F}, {}, "ball_pathleft"},
});
// The three times add up to 1 second, within the 2 seconds that ball15_action() waits before the
// machine moves.
constexpr TapChain upper_shells{.links = upper_links,
                                .scale = 1,
                                .flight = PlaceMove{.flight = 0.3s, .settle_after = 0.4s, .settle = 0.3s}};

/// Fifteen lower shells go into the mould and fifteen upper ones on top; the press joins them into cores.
class capping final : public Stage {
 public:
  capping() : Stage("capping", 6) {
    declare_chain(lower_shells);
    declare("roll15", &capping::roll15);
    declare_chain(upper_shells);
    declare("ball15", &capping::ball15);
    declare("strt", &capping::strt);
    declare("roll15_action", &capping::roll15_action);
    declare("ball15_action", &capping::ball15_action);
  }

 private:
  void on_start() override {
    // Sequences are started by name, so this string must match the one declared in the
    // constructor.
    start("strt");
    ad_break();
  }

  Sequence strt() {
    co_await 0.1s;
    pulse_arm(lower_shells.first().piece);
  }

  void roll15() {
    send_off(lower_shells, lower_shells.last());
    start("roll15_action");
  }

  Sequence roll15_action() {
    co_await 1s;
    for (int hollow = 1; hollow <= hollows; ++hollow) find("frnt", hollow).show();
    // Gets its new parent before the basket starts to move; load_carrier() later gives it another.
    find("springs1").set_parent(find("capping"));
    co_await 0.1s;
    // A move runs on while the sequence continues, so the wait after it has the same length, here
    // 1 second, to keep the steps in turn.
    find("basket").move_to({.x = 8}, 1s);
    co_await 1s;
    find("basket1").move_to({.x = -2.48F}, 1s);
    co_await 1s;
    pulse_arm(upper_shells.first().piece);
  }

  void ball15() {
    send_off(upper_shells, upper_shells.last());
    start("ball15_action");
  }

  Sequence ball15_action() {
    co_await 2s;
    find("machine").move_to({-0.07F, -0.41F}, 2s);
    co_await 2s;
    find("press_s").play_sound();
    // The pieces must hang on the carrier before it moves off below, or they would stay behind.
    load_carrier();
    co_await 0.1s;
    find("machine").move_to({-0.07F, 2.63F}, 2s);
    co_await 2s;
    find("basket1").move_to({.x = -8.06F}, 1s);
    rotate(wheels);
    // Starts together with basket1's move of 1 second; the single wait of 2 seconds covers both,
    // and the wheels turn for just as long.
    find("bottom_layer").move_to({8.06F, -1.66F}, 2s);
    co_await 2s;
    stop(wheels);
    // Reached 2 + 2 + 0.1 + 2 + 2 = 8.1 seconds after the sequence starts.
    co_await finale();
  }

  void load_carrier() {
    Object& carrier = find("bottom_layer");
    find("cap1").set_parent(carrier);
    find("springs1").set_parent(carrier);
    for (const auto& link : upper_shells.links) find(link.piece).set_parent(carrier);
  }
};

}  // namespace

std::unique_ptr<Behaviour> make_capping() { return std::make_unique<capping>(); }

}  // namespace bf
