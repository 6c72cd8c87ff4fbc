#pragma once

#include <vector>

#include "engine/tween.hpp"

namespace bf {

/// All the tweens of a world, and what happens when two of them want the same object.
class Tweens {
 public:
  void add(Tween tween);
  /// Freezes or frees the tweens that the object holds now; later ones are not affected.
  void set_paused(const Object& object, bool paused);

  /// Running tweens advance and finish, then those whose delay has run out begin.
  void advance(Time elapsed);
  /// The longest step that skips no beginning and no end.
  Time until_change() const;
  void drop_orphans();

 private:
  void begin_due();

  std::vector<Tween> tweens_;
};

}  // namespace bf
