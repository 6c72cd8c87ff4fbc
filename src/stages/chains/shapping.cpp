#include "stages/chains/mould.hpp"
#include "stages/stage.hpp"
#include "stages/stages.hpp"

namespace bf {
namespace {

constexpr int placed = 8;  // The draw order of a piece that has been tapped.

constexpr auto slug_links = mould_links(placed, placed, placed);
constexpr TapChain slugs{.links = slug_links};

constexpr auto shell_links = std::to_array<TapChain::Link>({
    {"roll110", "1", {-0.66F, 2.904F}, placed},
    {"roll220", "2", {0.05F, 2.7F}, placed},
    {"roll330", "3", {0.7F, 2.7F}, placed},
    {"roll440", "4", {-0.6F, 2.3F}, placed},
    {"roll550", "5", {0.2F, 2.3F}, placed},
    {"roll66", "6", {0.95F, 2.5F}, placed},
    {"roll77", "7", {-0.6F, 2.1F}, placed},
    {"roll88", "8", {0.083F, 2.1F}, placed},
    {"roll99", "9", {0.9F, 2.3F}, placed},
    {"roll100", "10", {0.1F, 3.0F}, placed},
    {"roll111", "11", {1.0F, 2.9F}, placed},
    {"roll121", "12", {-0.5F, 3.0F}, placed},
    {"roll131", "13", {1.0F, 2.0F}, placed},
    {"roll141", "14", {-0.7F, 2.0F}, placed},
    {"roll151", "15", {0.16F, 2.5F}, placed},
});
constexpr TapChain shells{.links = shell_links, .scale = 0.7F};

/// Fifteen slugs go into the mould, are pressed into half shells, and are gathered in a tray.
/// Slugs and shells bear the same names, as do their two groups; only one group is active at a time.
class shapping final : public Stage {
 public:
  shapping() : Stage("shapping", 5) {
    declare_field("springs1", {&springs1});
    declare_field("ball_cover", {&ball_cover});
    declare_chain(slugs);
    declare("roll15", &shapping::roll15);
    declare_control("btn", "btn_action");
    declare_chain(shells);
    declare("roll151", &shapping::roll151);
    declare("strt", &shapping::strt);
    declare("roll15_action", &shapping::roll15_action);
    declare("btn_action", &shapping::btn_action);
    declare("roll15_action2", &shapping::roll15_action2);
  }

 private:
  void on_start() override { start("strt"); }

  Sequence strt() {
    co_await 0.1s;
    pulse_arm(slugs.first().piece);
  }

  void roll15() {
    find("15").sprite().order = placed;
    find("15").button().enabled = false;
    start("roll15_action");
  }

  Sequence roll15_action() {
    co_await 0.1s;
    find("15").move_to(slugs.last().slot, 1s);
    co_await 1s;
    find("15").pause_tweens();
    find("springs1").set_parent(find("shapping"));
    co_await 0.1s;
    find("basket").move_to({8, 0}, 1s, {Ease::easeInBack});
    co_await 1s;
    find("machine").move_to({0.01F, -1.043F}, 2s);
    co_await 1.9s;  // The slow squeeze takes over before the press can come to rest.
    find("modler").move_to({0.029F, -0.4F}, 2s);
    find("machine").move_to({0.01F, -1.65F}, 2s);
    co_await 2s;
    find("press_s").play_sound();
    springs1->set_active(false);
    find("frnt11").show();
    co_await 1s;
    find("machine").move_to({0.01F, 4.91F}, 2s);
    co_await 2s;
    arm("btn");
  }

  Sequence btn_action() {
    ball_cover->set_active(true);
    find("steam").play_particles();  // It hides the change from sunken shells to loose ones.
    co_await 0.1s;
    find("frnt11").hide();
    find("springs1").scale_to({1, 1}, 0.2s, {Ease::easeOutBounce});
    co_await 1s;
    find("basket1").move_to({0.21F, 0.95F}, 1s);
    co_await 1s;
    pulse_arm(shells.first().piece);
  }

  void roll151() {
    find("15").button().enabled = false;
    start("roll15_action2");
  }

  Sequence roll15_action2() {
    co_await 0.1s;
    send_off(shells, shells.last());
    co_await 1s;
    co_await finale();
  }

  ObjectRef springs1;    // The slugs' group.
  ObjectRef ball_cover;  // Holds the shells' group.
};

}  // namespace

std::unique_ptr<Behaviour> make_shapping() { return std::make_unique<shapping>(); }

}  // namespace bf
