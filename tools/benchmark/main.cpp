// What a frame and a scene change cost in each scene. Meaningful only in a release build on a quiet machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/draw_list.hpp"
#include "game.hpp"
#include "platform/platform.hpp"
#include "playtest/player.hpp"

namespace bf {
namespace {

using Clock = std::chrono::steady_clock;

// Comes by way of the title scene, so that the music and the banner are there as in play.
void arrive(Game& game, const std::string& scene) {
  Player(game.world()).wait(1s);
  game.world().open(game.library().scene(scene));
}

// Update and draw list, over one whole playing of the scene. The time is the mean; `busiest_us` is the mean of
// the worst second.
void frame(benchmark::State& state, const std::string& scene) {
  constexpr int fps = 60;
  std::vector<double> costs;
  for ([[maybe_unused]] auto round : state) {
    Game game({.assets = default_assets_folder()});
    World& world = game.world();
    world.open(game.first_scene());
    Player player(world, fps);
    arrive(game, scene);
    std::vector<DrawItem> items;
    costs.clear();
    for (const auto visit = world.scenes_opened(); world.scenes_opened() == visit;) {
      const auto began = Clock::now();
      player.frame();
      build_draw_list(world, items);
      world.take_output();
      costs.push_back(Seconds(Clock::now() - began).count());
      if (const auto target = player.choose(); target && costs.size() % 20 == 0) player.work(*target);
    }
    state.SetIterationTime(std::accumulate(costs.begin(), costs.end(), 0.0) /
                           static_cast<double>(costs.size()));
  }
  double busiest = 0;
  for (auto second = costs.begin(); costs.end() - second >= fps; second += fps) {
    busiest = std::max(busiest, std::accumulate(second, second + fps, 0.0) / fps);
  }
  state.counters["busiest_us"] = busiest * 1e6;
}

// Building the scene, decoding its art and handing its first frame to the renderer.
void change(benchmark::State& state, const std::string& scene) {
  Game game({.assets = default_assets_folder()});
  World& world = game.world();
  world.open(game.first_scene());
  Camera camera(default_assets_folder());
  for ([[maybe_unused]] auto round : state) {
    arrive(game, scene == "main_menu" ? "making_sheets" : "main_menu");
    if (world.held()) Player(world).play_move();
    camera.draw(world);

    const auto began = Clock::now();
    world.open(game.library().scene(scene));
    camera.draw(world);
    state.SetIterationTime(Seconds(Clock::now() - began).count());
  }
}

std::set<std::string> all_scenes() {
  Game game({.assets = default_assets_folder()});
  std::set<std::string> names;
  for (const char* road : {"boxes", "cartons"}) {
    for (const Blueprint* scene : game.library().road(road)) names.insert(scene->name);
  }
  return names;
}

void add(const std::string& kind, void (*measure)(benchmark::State&, const std::string&),
         benchmark::TimeUnit unit) {
  for (const std::string& scene : all_scenes()) {
    const std::string name = kind + scene;
    benchmark::RegisterBenchmark(name.c_str(), measure, scene)->UseManualTime()->Iterations(10)->Unit(unit);
  }
}

}  // namespace
}  // namespace bf

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bf::add("frame/", bf::frame, benchmark::kMicrosecond);
  bf::add("change/", bf::change, benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
}
