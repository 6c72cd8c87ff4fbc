#include "frame/loading.hpp"

#include "ads/google_admob_controller.hpp"
#include "frame/game_manager.hpp"

namespace bf {

loading::loading() : Behaviour("loading") { declare("wait", &loading::wait); }

void loading::on_start() {
  if (auto* ads = GoogleAdMobController::Instance()) ads->ShowInterstitialAd();
  call_after(5s, "wait");
}

// No road comes here a third time, but if one did, nobody would be left waiting.
void loading::wait() {
  const auto arrivals = ++GameManager::Instance().adCount;
  load_scene(arrivals == 1 ? 4 : 12);
}

}  // namespace bf
