#include "engine/tweens.hpp"

#include <algorithm>
#include <functional>

namespace bf {

void Tweens::add(Tween tween) {
  if (tween.orphaned()) return;
  tweens_.push_back(std::move(tween));
  begin_due();
}

void Tweens::set_paused(const Object& object, bool paused) {
  for (Tween& tween : tweens_) {
    if (&tween.object() == &object) tween.paused = paused;
  }
}

void Tweens::advance(Time elapsed) {
  // Tweens in world coordinates go last, so that they see their parents where this step leaves them.
  for (const Space space : {Space::local, Space::world}) {
    for (Tween& tween : tweens_) {
      if (tween.settings().manner.space == space) tween.advance(elapsed);
    }
  }
  begin_due();
}

Time Tweens::until_change() const {
  Time soonest = Time::max();
  for (const Tween& tween : tweens_) soonest = std::min(soonest, tween.until_change());
  return soonest;
}

void Tweens::drop_orphans() { std::erase_if(tweens_, std::mem_fn(&Tween::orphaned)); }

// An object holds one begun tween of each kind. A newcomer replaces it, unless it asks for the very same.
void Tweens::begin_due() {
  for (;;) {
    std::erase_if(tweens_, std::mem_fn(&Tween::finished));
    const auto newcomer = std::find_if(tweens_.begin(), tweens_.end(), std::mem_fn(&Tween::due));
    if (newcomer == tweens_.end()) return;

    const auto rival = std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& held) {
      return held.begun() && &held.object() == &newcomer->object() &&
             held.settings().kind == newcomer->settings().kind;
    });
    if (rival != tweens_.end() && rival->settings() == newcomer->settings()) {
      tweens_.erase(newcomer);
      continue;
    }
    newcomer->begin();
    if (rival != tweens_.end()) tweens_.erase(rival);
  }
}

}  // namespace bf
