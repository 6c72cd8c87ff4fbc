/*
 * Checks the text interface through which the game is played by command. Console takes one line
 * and answers with a JSON object that describes the scene and lists the log and links gathered
 * since the previous answer. The last test runs the built program through a shell instead and
 * examines the picture it saves.
 */
#include <nlohmann/json.hpp>

#include "playtest/console.hpp"
#include "support/playing.hpp"
#include "support/shell.hpp"

namespace bf {
namespace {

using nlohmann::json;

class Playtest : public testing::Test {
 protected:
  // An answer that is not valid JSON makes parse throw, which fails the test, so error answers are
  // checked for form as well.
  json ask(const std::string& command) { return json::parse(console.answer(command)); }

  Console console{{.assets = built_assets}, 60};
};

TEST_F(Playtest, AnswersWithTheSceneAndWhatHappenedSinceTheLastAnswer) {
  const json first = ask("wait 1.5");
  EXPECT_EQ(first["scene"], "main_menu");
  EXPECT_EQ(first["index"], 0);
  EXPECT_EQ(first["time"], 1.5);
  EXPECT_EQ(first["banner"], true);
  EXPECT_THAT(first["log"], testing::Contains("HandleAdLoaded event received"));
  EXPECT_EQ(first["live"],
            json::parse(R"([{"name": "rate", "kind": "button", "box": [-5.025, -2.725, -4.175, -1.875]}])"));

  // The middle of the box above: (-5.025 - 4.175) / 2 = -4.6 and (-2.725 - 1.875) / 2 = -2.3. The
  // link comes with the release, not with the press.
  EXPECT_THAT(ask("press -4.6 -2.3 1")["log"], IsEmpty());
  EXPECT_EQ(ask("release 1")["links"].size(), 1);
  EXPECT_THAT(ask("wait 0")["links"], IsEmpty());
  EXPECT_EQ(ask("auto")["scene"], "making_sheets");
}

TEST_F(Playtest, StateDescribesEachObject) {
  // Goes on to the next scene. The music comes along from the menu and is therefore listed below.
  ask("auto");
  const json objects = ask("state")["objects"];
  const auto named = [&](const char* name) {
    return *std::find_if(objects.begin(), objects.end(),
                         [&](const json& each) { return each["name"] == name; });
  };
  EXPECT_EQ(named("music"), json::parse(R"({"name": "music", "parent": null, "active": true, "position": [0, 0],
      "local": [0, 0], "scale": [1, 1], "angle": 0, "behaviours": ["BgSoundController"], "playing": true})"));
  const json cutter = named("cutter");
  EXPECT_EQ(cutter["parent"], "cutter_frame");
  // Relative to the parent. Exact equality needs numbers written without float noise, since 3.7F
  // widens to about 3.70000005.
  EXPECT_EQ(cutter["local"], json({3.7, -0.073}));
  EXPECT_EQ(cutter["image"], "scissors");
  EXPECT_EQ(cutter["order"], 15);
  EXPECT_EQ(cutter["bounds"].size(), 4);
}

TEST_F(Playtest, ABadCommandGetsAnErrorAndChangesNothing) {
  for (const char* command : {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "press 1", "press 1 x",
                              "move 1 1 1.5", "release a", "auto now", "shot", "\xff"}) {
    EXPECT_TRUE(ask(command).contains("error")) << command;
  }
  // Time still at 0 shows that no refused command, such as "wait 1 2", was carried out in part.
  EXPECT_EQ(ask("wait 0")["time"], 0);
}

TEST(PlaytestProgram, TakesPicturesWithNoDisplay) {
  const Scratch scratch;
  // The graphics driver keeps memory that it never frees.
  const Outcome outcome =
      run("printf 'shot /nowhere/a.png\\nshot " + scratch / "a b.png" +
          "\\n' | env -u DISPLAY ASAN_OPTIONS=detect_leaks=0 playtest --scene making_sheets");
  // The picture that cannot be saved gets an error, but the program goes on to the next line and
  // ends normally. The file name with a space is taken whole.
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_THAT(outcome.printed, HasSubstr(R"({"error":"cannot save /nowhere/a.png)"));
  EXPECT_THAT(probe_image(scratch / "a b.png").size * pixels_per_unit, Near(1280, 720));
}

}  // namespace
}  // namespace bf
