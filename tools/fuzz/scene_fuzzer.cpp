// Any text is either refused with a message, or is a scene that can be built, drawn and played.
#include "engine/draw_list.hpp"
#include "engine/scene_files/scene_reader.hpp"
#include "game.hpp"
#include "playtest/player.hpp"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace bf;
  static Game game({.assets = BF_ASSETS});  // For its library, and for what it has cached.
  try {
    const Blueprint scene = read_scene("fuzzed", Value::parse({data, size}, "fuzzed.yaml"), game.library());
    World world({&scene}, 0);
    world.open(scene);
    Player player(world, 4);
    std::vector<DrawItem> items;
    for (int move = 0; move < 4; ++move) {
      player.wait(3s);
      build_draw_list(world, items);
      if (const auto target = player.choose()) world.output().guard([&] { player.work(*target); });
    }
  } catch (const AssetError&) {
    return 0;
  }
  return 0;
}
