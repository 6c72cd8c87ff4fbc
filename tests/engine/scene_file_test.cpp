/*
 * Feeds scene text to a Sandbox and checks either how it expands or the message that refuses it.
 * complaint_about turns the outcome into a string: the text of the AssetError, or "accepted". The
 * refusal tests match the start of that string against file name and line, so a scene that loads
 * by mistake fails them too.
 */
#include "support/sandbox.hpp"

namespace bf {
namespace {

std::string complaint_about(const std::string& scene) {
  try {
    // Building the Sandbox is the whole trial. An exception of another type passes through and
    // fails the calling test.
    const Sandbox box(scene);
  } catch (const AssetError& error) {
    return error.what();
  }
  return "accepted";
}

TEST(SceneFile, RowsAndPartsExpand) {
  // Copies are numbered from first and moved by step: w13 is the third, at x = 1 + 2 * 2 = 5, and
  // $n is replaced in its children too. Entries under each count from 1 and override what they
  // share, such as the order and the part's disabled button.
  const Sandbox box(R"(
objects:
  - {name: w$n, count: 3, first: 11, at: [1, 1], step: [2, 0], children: [{name: hub$n}]}
  - name: b$n
    use: push_button
    button: tap
    order: 3
    each: [{at: [1, 0]}, {at: [2, 0], order: 4, enabled: true}]
  - {name: zone, use: drop_zone, children: [{name: extra}], behaviours: [Probe]}
)");
  EXPECT_THAT(box["hub13"].position(), Near(5, 1));
  EXPECT_EQ(box["b1"].sprite().order, 3);
  EXPECT_FALSE(box["b1"].button().enabled);
  EXPECT_EQ(box["b2"].sprite().order, 4);
  EXPECT_TRUE(box["b2"].button().enabled);
  EXPECT_EQ(box["pick_sound"].parent(), &box["zone"]);
  EXPECT_EQ(box["extra"].parent(), &box["zone"]);
}

TEST(SceneFile, EachMistakeIsNamedWithItsLineAndValue) {
  // Pairs of an object and a piece of the complaint it must cause. An empty piece matches any
  // text, so there just the file name and line are checked.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"{name: a, at: [1, 2}", ""},
      {"{nmae: a}", R"(unknown key "nmae")"},
      {"{name: a, name: b}", R"("name" is given twice)"},
      {"{at: [1, .nan]}", R"(found ".nan")"},
      {"{at: [1, inf]}", R"(found "inf")"},
      {"{angle: 1e99}", R"(found "1e99")"},
      {"{at: [1, 2, 3]}", "found a list of 3"},
      {"{at: }", "found nothing"},
      {"{active: maybe}", R"(found "maybe")"},
      {"{image: common/gear, colour: red}", R"(found "red")"},
      {"{image: common/nothing}", R"(unknown image "common/nothing")"},
      {"{image: ../art/common/gear}", "unknown image"},
      {"{sound: silence}", R"(unknown sound "silence")"},
      {"{use: nothing}", R"(unknown part "nothing")"},
      {"{behaviours: [Nobody]}", R"(unknown behaviour "Nobody")"},
      {"{behaviours: [{Probe: {speed: 1}}]}", R"(no field "speed")"},
      {"{behaviours: [{Probe: {victim: ghost}}]}", R"(unknown object "ghost")"},
      {"{button: dance, collider: 1}", R"(unknown handler "dance")"},
      {"{button: tap, behaviours: [Probe]}", "no collider"},
      {"{loop: true}", R"("loop" does nothing without "sound")"},
      {"{particles: {images: [], rate: 1, life: 1}}", "need an image"},
      {"{count: 0}", R"(found "0")"},
      {"&self {children: [*self]}", "nested too deeply"},
      {"{count: 100, children: [{count: 100, children: [{count: 100}]}]}", "too many objects"},
  };
  for (const auto& [object, problem] : cases) {
    EXPECT_THAT(complaint_about("objects:\n  - {name: fine}\n  - " + object),
                testing::AllOf(testing::StartsWith("sandbox.yaml:3: "), HasSubstr(problem)))
        << object;
  }
}

TEST(SceneFile, WhatIsNoSceneAtAllIsRefused) {
  // The 9000 open brackets must end in an ordinary complaint and not exhaust the stack.
  for (const std::string& text : std::vector<std::string>{"", "7", "[]", "objects:", "objects: []",
                                                          "objects: [3]", "\xff\xfe", std::string(9000, '[')}) {
    EXPECT_THAT(complaint_about(text), testing::StartsWith("sandbox.yaml:1: ")) << text;
  }
}

}  // namespace
}  // namespace bf
