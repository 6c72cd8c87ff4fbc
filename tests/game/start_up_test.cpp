/*
 * Runs the game from a shell with no display to reach, breaks copies of its assets, and checks
 * that each refusal ends in exit code 1 and one printed line that names the cause. The refusal
 * cases share expect_refusal, so a bad option, an absent display and a damaged asset are held to
 * the same terms. One test stays in this process instead and builds a Game, to show that
 * construction alone puts no objects in the world and asks nothing of the ad networks.
 */
#include "support/playing.hpp"
#include "support/shell.hpp"

namespace bf {
namespace {

// The trailing space lets options be appended as they are. Starting in / keeps the game from
// picking up files relative to the directory the tests run in.
const std::string game_without_display =
    "env -C / -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ball-factory ";

void expect_refusal(const Outcome& outcome, const std::string& named) {
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_THAT(outcome.printed, HasSubstr(named));
  // Exactly one newline means one finished line; a second complaint would make it two.
  EXPECT_EQ(std::count(outcome.printed.begin(), outcome.printed.end(), '\n'), 1) << outcome.printed;
}

// The game is made on a loading thread, where hooks and ad networks must not run.
TEST(StartUp, MakingTheGameRunsNoBehaviourAndCallsNoAdNetwork) {
  Game game({.assets = built_assets});
  EXPECT_THAT(game.world().objects(), IsEmpty());
  EXPECT_THAT(game.ad_networks().admob.record().loads, IsEmpty());
  EXPECT_EQ(game.ad_networks().nimbo.record().game_id, "");
}

TEST(StartUp, HelpAndVersionNeedNoDisplay) {
  const Outcome help = run(game_without_display + "--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_THAT(help.printed, HasSubstr("--fullscreen"));
  EXPECT_THAT(run(game_without_display + "--version").printed, testing::StartsWith("Ball Factory 1."));
}

TEST(StartUp, ABadOptionOrNoDisplayGetsOneMessage) {
  // The last case has no options at all, so only the display is left to refuse. The others lack a
  // display too, yet must name their own fault, so options and the asset folder have to be looked
  // at before the display.
  const std::vector<std::pair<std::string, std::string>> cases{{"--fast", "--fast"},
                                                               {"--road", "--road"},
                                                               {"--road scenic", R"(unknown road "scenic")"},
                                                               {"--road ../roads/boxes", "unknown road"},
                                                               {"--assets /nowhere", "/nowhere"},
                                                               {"", "no display"}};
  for (const auto& [options, named] : cases) expect_refusal(run(game_without_display + options), named);
}

TEST(StartUp, AMissingOrDamagedAssetGetsOneMessageThatNamesIt) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"rm scenes/delivery.yaml", R"(unknown scene "delivery")"},
      {"echo '  - [' >> scenes/mixing.yaml", "mixing.yaml:"},
      {"echo 'use: room' >> scenes/parts/room.yaml", R"(part "room" uses itself)"},
      {"echo '  - {use: hint}' >> scenes/parts/hint.yaml", R"(part "hint" uses itself)"},
      {"rm art/common/next.png", "common/next"},
      {"truncate -s 100 art/common/glove.png", "glove.png"},
      {"rm sound/jingle.ogg", "jingle"},
      {"truncate -s 30000 sound/music.ogg", "music.ogg"},
      {": > sound/tap.ogg", "tap.ogg"}};
  for (const auto& [damage, named] : cases) {
    SCOPED_TRACE(damage);
    // A fresh copy for each case keeps one damage from showing up in the next.
    const Scratch scratch;
    std::filesystem::copy(built_assets, scratch / "assets", std::filesystem::copy_options::recursive);
    // Stops here if the shell command itself fails, since the game would then be started on
    // undamaged assets.
    ASSERT_EQ(run("cd " + scratch / "assets" + " && " + damage).exit_code, 0);
    expect_refusal(run(game_without_display + "--assets " + scratch / "assets"), named);
  }
}

}  // namespace
}  // namespace bf
