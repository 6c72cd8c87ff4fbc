/*
 * Turns a test's short commands into moves of the player and hands back what the world has logged.
 * When play or play_until gets stuck it fails the test, but such a failure leaves only the helper,
 * so the caller runs on.
 */
#include "support/playing.hpp"

namespace bf {

void Playing::tap(std::string_view name) {
  Object& object = world.find(name);
  // Aims at the collider, which may lie off the object's own position.
  player.tap(object.placement().apply(object.collider().offset));
}

void Playing::play(int moves) {
  for (int move = 1; move <= moves; ++move) ASSERT_TRUE(player.play_move()) << "stalled before move " << move;
}

void Playing::play_until(std::string_view name) {
  // The limit ends a scene that never runs out of moves.
  for (int moves = 0; moves < 1000; ++moves) {
    const auto target = player.await_target();
    if (!target) break;
    if (target->object->name() == name) return;
    player.work(*target);
  }
  FAIL() << name << " never became live";
}

std::vector<std::string> Playing::live() const {
  std::vector<std::string> names;
  for (const LiveTarget& target : world.pointer().live_targets()) names.push_back(target.object->name());
  return names;
}

std::vector<std::string> Playing::log() {
  std::vector<std::string> lines;
  for (const LogLine& line : std::exchange(world.output().log, {})) lines.push_back(line.text);
  return lines;
}

std::vector<std::string> Playing::warnings() {
  // The other lines are lost for good; a later log() will not return them.
  std::erase_if(world.output().log, [](const LogLine& line) { return !line.warning; });
  return log();
}

}  // namespace bf
