#include "ad_networks/local/ad_screen.hpp"

#include "engine/world.hpp"

namespace bf {

Object& AdScreen::show_banner(const Blueprint& banner) {
  banner_ = ObjectRef(overlay(banner));
  return *banner_;
}

bool AdScreen::show_full_screen(const Blueprint& ad, Ended ended) {
  if (busy()) return false;
  Object& root = overlay(ad);
  static_cast<FullScreenAd&>(root.behaviour("FullScreenAd")).on_close = [this] {
    end_full_screen(Ending::finished);
  };
  full_screen_ = ObjectRef(root);
  ended_ = std::move(ended);
  world_->hold_for(root);
  return true;
}

// The screen is free before anybody hears of it, so that an event may show the next ad.
void AdScreen::end_full_screen(Ending ending) {
  if (!busy()) return;
  full_screen_->destroy();
  std::exchange(ended_, {})(ending);
}

Object& AdScreen::overlay(const Blueprint& blueprint) {
  Object& root = world_->spawn(blueprint);
  root.make_persistent();
  return root;
}

}  // namespace bf
