#pragma once

#include "ads/google_admob_controller.hpp"

namespace bf {

/// A Nimbo interstitial. A scene that was started directly has no ad controller, and goes on without.
inline void ad_break() {
  if (auto* ads = GoogleAdMobController::Instance()) ads->ShowNimboInterstitial();
}

}  // namespace bf
