/*
 * Checks when the menu's play button starts to work, what the star opens, which store hosts a
 * scene may name, and that the music survives a reload. The tests drive a Playing, whose world
 * collects links and sounds as output and so needs no browser or loudspeaker. The host test hands
 * scene text straight to read_scene and uses the game just for its library.
 */
#include "engine/scene_files/scene_reader.hpp"
#include "frame/bg_sound_controller.hpp"
#include "frame/game_manager.hpp"
#include "support/playing.hpp"

namespace bf {
namespace {

TEST(main_menu, PlayWorksOnlyOnceItHasLanded) {
  GameManager::Instance().adCount = 2;
  Playing playing("main_menu");
  EXPECT_EQ(GameManager::Instance().adCount, 0);
  playing.wait(1.5s);
  EXPECT_THAT(playing["logo"].position(), Near(0.06, -1.81));
  playing.wait(0.98s);
  // Slightly too early: had this tap worked, the scene would change and the lookup of play below
  // would fail.
  playing.tap("play");
  playing.player.frame();
  EXPECT_THAT(playing["play"].position(), Near(1.81, 0.123));

  playing.tap("play");
  playing.player.frame();
  EXPECT_EQ(playing.world.scene_index(), 2);
}

TEST(main_menu, TheStarOpensTheStorePage) {
  Playing playing("main_menu");
  playing.tap("rate");
  EXPECT_THAT(playing.world.output().links,
              ElementsAre("https://store.example/store/apps/details?id=com.brasken.velmora.divo.ravuzid"));
}

TEST(main_menu, TheStoreHostMustBeAPlainHostName) {
  Playing playing("main_menu");
  const auto read = [&](const std::string& host) {
    const auto file =
        Value::parse("objects: [{behaviours: [{main_menu: {store_host: '" + host + "'}}]}]", "menu");
    read_scene("menu", file, playing.game.library());
  };
  EXPECT_NO_THROW(read("shop-1.example.org"));
  // These break the form in different ways: empty, path and query, user, port, leading hyphen,
  // empty label, space, shell signs.
  for (const char* host :
       {"", "a.example/x?", "user@a.example", "a.example:80", "-a", "a..b", "a b", "$(id)"}) {
    EXPECT_THROW(read(host), AssetError) << host;
  }
}

TEST(main_menu, TheMusicIsNeitherRestartedNorDoubledOnAReturn) {
  Playing playing("main_menu");
  const BgSoundController* first = BgSoundController::Instance();
  // Discards the sound that the first menu started, so a restart would show up in the check at the
  // end.
  playing.world.take_output();
  playing.world.load_scene(0);
  playing.player.frame();

  EXPECT_EQ(BgSoundController::Instance(), first);
  EXPECT_EQ(&playing["music"], &first->object());
  EXPECT_TRUE(playing["music"].playing());
  EXPECT_THAT(playing.world.output().sounds, IsEmpty());
}

}  // namespace
}  // namespace bf
