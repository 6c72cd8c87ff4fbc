/*
 * Moves a held piece with the pointer and, once it is inside the drop zone, calls the stage that a
 * table assigns to the piece's name. A press records the grip and the place to return to, each
 * drag applies the grip, and a release undoes what the press changed.
 */
#include "stages/drag/drag.hpp"

#include <map>

#include "engine/world.hpp"

namespace bf {
namespace {

struct Row {
  // Names both the stage's object and the behaviour on it.
  std::string stage;
  std::string callback;
  std::string indicator;
  int press_order;
  int rest_order;
};

// The name alone is the key, so no two stages can share the name of a draggable piece. In packing
// the numbers shift by ten: piece "14" calls "ball4".
std::map<std::string, Row> make_name_table() {
  std::map<std::string, Row> table;
  for (int n = 1; n <= 10; ++n) table[std::to_string(n)] = {"covering", "final_ball", "ind_ball", 20, 1};
  for (int n = 1; n <= 9; ++n)
    table[std::to_string(10 + n)] = {"packing", numbered("ball", n), "ind_ball", 20, 5};
  for (int n = 1; n <= 9; ++n) table[numbered("b", n)] = {"boxing", numbered("b", n), "ind_ball", 20, 5};
  for (int n = 1; n <= 3; ++n) table[numbered("box", n)] = {"delivery", numbered("box", n), "ind_box", 30, 2};
  return table;
}

// A piece without a row follows the pointer, but can never be dropped.
const Row* row_of(const Object& piece) {
  static const auto table = make_name_table();
  const auto found = table.find(piece.name());
  return found != table.end() ? &found->second : nullptr;
}

}  // namespace

void Drag::on_press(Vec2 pointer) {
  Object& piece = object();
  // Keeps the gripped point under the pointer: a piece at x = 3 pressed at x = 2 gets an offset of
  // 1, so moving the pointer to 4 puts it at 5.
  offset = Vec3(piece.position(), piece.depth) - pointer_position(pointer);
  setPosOnUP = piece.local().position;
  if (const Row* row = row_of(piece)) {
    piece.pause_tweens();
    piece.sprite().order = row->press_order;
    piece.set_scale({1, 1});
    find(row->indicator).show();
    find("pick_sound").play_sound();
  }
  ActionDownEvent.raise();
}

void Drag::on_drag(Vec2 pointer) {
  Object& piece = object();
  const Vec3 position = pointer_position(pointer) + offset;
  world().pointer().set_multi_touch(false);
  piece.set_position(Vec2(position));
  piece.depth = position.z;

  const Row* row = row_of(piece);
  // The piece's own position counts here, not the pointer's.
  if (row != nullptr && find("rct1").bounds().contains(Vec2(position))) {
    remove();
    find(row->indicator).hide();
    find(row->stage).behaviour(row->stage).call(row->callback);
  }
  ActionMoveEvent.raise();
}

void Drag::on_release() {
  Object& piece = object();
  world().output().show_cursor = true;
  piece.set_position_in(piece.parent(), setPosOnUP);
  piece.depth = 0;
  if (const Row* row = row_of(piece)) {
    piece.sprite().order = row->rest_order;
    find(row->indicator).hide();
    piece.resume_tweens();
  }
  ActionUpEvent.raise();
}

}  // namespace bf
