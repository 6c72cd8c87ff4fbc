/*
 * Runs the stage as a single line of taps and timed sequences, each arming the control for the
 * next. The first button pours paste, rolls the tray in and arms the first batch. The last ball of
 * a batch goes through end_chain into a closing sequence, which leaves the balls behind and moves
 * the tray. After the first batch that leads to the second; after the second the machine comes
 * down, and its button starts the sequence that ends the stage.
 */
#include <array>

#include "stages/stage.hpp"
#include "stages/stages.hpp"

namespace bf {
namespace {

// Nine links in the first batch and six in the second. The last pour hides ball1 to ball15 by
// number, so this must follow if a batch grows or shrinks.
constexpr int balls = 15;
constexpr int wheels = 4;
constexpr float ball_scale = 0.8F;
constexpr PlaceMove hop{.flight = 1s, .settle_after = 1s, .settle = 0.4s};

constexpr auto first_links = std::to_array<TapChain::Link>({
    {.handler = "ball3", .piece = "ball3", .slot = {4.93F, 0.869F}, .path = "ball_path2"},
    {.handler = "ball4", .piece = "ball4", .slot = {5.488F, 1}, .path = "ball_path1"},
    {.handler = "ball5", .piece = "ball5", .slot = {7.16F, 0.686F}, .path = "ball_path"},
    {.handler = "ball6", .piece = "ball6", .slot = {6.21F, 0.744F}, .path = "ball_path"},
    {.handler = "ball7", .piece = "ball7", .slot = {4.93F, 0.869F}, .path = "ball_path1"},
    {.handler = "ball8", .piece = "ball8", .slot = {6.64F, 0.628F}, .path = "ball_path2"},
    {.handler = "ball13", .piece = "ball13", .slot = {7.25F, 0.548F}, .path = "ball_path2"},
    {.handler = "ball14", .piece = "ball14", .slot = {4.16F, 0.665F}, .path = "ball_path1"},
    // It leaves the tray in mid-air, so its slot is in the stage's coordinates.
    {.handler = "ball15", .piece = "ball15", .slot = {3.8F, -1.088F}, .path = "ball_path"},
});
constexpr auto second_links = std::to_array<TapChain::Link>({
    {.handler = "ball1", .piece = "ball1", .slot = {3.3F, 0.772F}, .path = "ball_path"},
    {.handler = "ball2", .piece = "ball2", .slot = {5.12F, 1.07F}, .path = "ball_path"},
    {.handler = "ball9", .piece = "ball9", .slot = {2.65F, 0.54F}, .path = "ball_path"},
    {.handler = "ball10", .piece = "ball10", .slot = {3.955F, 1.02F}, .path = "ball_path"},
    {.handler = "ball11", .piece = "ball11", .slot = {5.36F, 0.623F}, .path = "ball_path"},
    {.handler = "ball12", .piece = "ball12", .slot = {2.692F, 0.954F}, .path = "ball_path"},
});
constexpr TapChain first_batch{.links = first_links, .scale = ball_scale, .flight = hop};
constexpr TapChain second_batch{.links = second_links, .scale = ball_scale, .flight = hop};

/// Glue fills a tub; the cores hop in from their tray in two batches, and a machine pours more over them.
class pasting final : public Stage {
 public:
  pasting() : Stage("pasting", 7) {
    declare_control("btn", "btn_action");
    declare_chain(first_batch);
    // The name must be that of the batch's last link: end_chain finds its piece through last(), so
    // reordering the links alone would freeze a different ball from the one tapped. The pointer
    // stays valid because the chain has static storage.
    declare("ball15", &pasting::end_chain, &first_batch, "ball15_action");
    declare_chain(second_batch);
    declare("ball12", &pasting::end_chain, &second_batch, "ball12_action");
    declare_control("btn1", "btn1_action");
    declare("btn_action", &pasting::btn_action);
    declare("ball15_action", &pasting::ball15_action);
    declare("ball12_action", &pasting::ball12_action);
    declare("btn1_action", &pasting::btn1_action);
  }

 private:
  Sequence btn_action() {
    co_await 0.2s;
    start_pour("paste");
    co_await 1s;
    find("layer").scale_to({1, 1}, 3s);
    co_await 3s;
    stop_pour("paste");
    // The wheels turn for the whole of the 2 s move, so the move and the wait must change
    // together.
    rotate(wheels);
    find("bar").move_to({-3.48F, -1.67F}, 2s);
    co_await 2s;
    stop(wheels);
    pulse_arm(first_batch.first().piece);
  }

  void end_chain(const TapChain* chain, std::string_view sequence) {
    freeze(chain->last().piece);
    start(sequence);
  }

  Sequence ball15_action() {
    // Outlasts a hop's 1 s flight and 0.4 s settling. The slot of ball14 is in the tray's
    // coordinates, so it must be down before leave_in_tub changes its parent.
    co_await 1.5s;
    send_off(first_batch, first_batch.last());
    co_await 0.1s;
    leave_in_tub(first_batch);
    co_await 1s;
    rotate(wheels);  // They still hold their first spin, paused, and so stand still.
    find("bar").move_to({-1.99F, -1.67F}, 1s);
    co_await 1s;
    stop(wheels);
    pulse_arm(second_batch.first().piece);
  }

  Sequence ball12_action() {
    const TapChain::Link& last = second_batch.last();
    co_await 0.1s;
    hop.send(find(last.piece), last.path, last.slot);
    co_await 1.5s;
    find(last.piece).set_scale(Vec2(ball_scale));
    // Here the parent changes only after the hop is over, so the slot of ball12 is in the tray's
    // coordinates, unlike that of ball15.
    leave_in_tub(second_batch);
    co_await 0.1s;
    find("bar").move_to({-8, -1.67F}, 1s);
    co_await 1s;
    find("machine").move_to({2.22F, 2.1F}, 1s);
    co_await 1s;
    arm("btn1");
  }

  Sequence btn1_action() {
    co_await 0.2s;
    start_pour("machine_particles");
    co_await 3s;
    // Nothing is awaited between showing the layer and hiding the balls, so the swap happens in
    // one step while the pour is still running.
    find("balls_layer").show();
    for (int ball = 1; ball <= balls; ++ball) find("ball", ball).hide();
    find("layer1").show();
    find("layer1").sprite().order = 9;
    stop_pour("machine_particles");
    co_await 1s;
    find("machine").move_to({2.22F, 5.27F}, 1s);
    co_await 1s;
    co_await finale();
  }

  // Both streams share one sound, so two pours must not overlap: stopping either would silence the
  // other.
  void start_pour(std::string_view stream) {
    find(stream).play_particles();
    find("liquid_s").play_sound();
  }

  void stop_pour(std::string_view stream) {
    find(stream).stop_particles();
    find("liquid_s").stop_sound();
  }

  /// So that they stay behind when the tray moves on.
  void leave_in_tub(const TapChain& batch) {
    for (const auto& link : batch.links) find(link.piece).set_parent(find("pasting"));
  }
};

}  // namespace

std::unique_ptr<Behaviour> make_pasting() { return std::make_unique<pasting>(); }

}  // namespace bf
