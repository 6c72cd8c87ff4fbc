/*
 * Serves one ad for whatever placement is asked for, and tells the listeners how it went. A good
 * answer to initialise makes it available, and showing does not use it up.
 */
#include "ad_networks/local/local_nimbo.hpp"

namespace bf {
namespace {

using nimbo::Listener;
using nimbo::Result;

// Nimbo has no result for an ad that was followed, so it counts as skipped.
Result result_of(AdScreen::Ending ending) {
  if (ending == AdScreen::Ending::finished) return Result::finished;
  return ending == AdScreen::Ending::failed ? Result::failed : Result::skipped;
}

}  // namespace

// By index: a listener may add or remove one.
template <class Callback, class... Arguments>
void LocalNimbo::tell(Callback callback, const Arguments&... arguments) {
  for (std::size_t i = 0; i < listeners_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    std::invoke(callback, listeners_[i], arguments...);
  }
}

void LocalNimbo::read_ads(Library& library) { ad_ = &library.scene("overlays/nimbo"); }

void LocalNimbo::initialise(const std::string& game_id, bool test_mode) {
  record_.game_id = game_id;
  record_.test_mode = test_mode;
  connection_.request([this](const Connection::Error& error) {
    loaded_ = !error;
    if (error) {
      tell(&Listener::on_nimbo_error, *error);
    } else {
      tell(&Listener::on_nimbo_ready, nimbo::default_placement);
    }
  });
}

bool LocalNimbo::is_ready(const std::string& /*placement*/) const {
  // The line is looked at afresh on each call: going offline makes a loaded ad unready, and coming
  // back makes it ready again without a new request.
  return loaded_ && connection_.online && !screen_.busy();
}

void LocalNimbo::show(const std::string& placement) {
  record_.last_placement = placement;
  // Copies the placement, since the ending comes after show has returned.
  const auto ended = [this, placement](AdScreen::Ending ending) {
    tell(&Listener::on_nimbo_finish, placement, result_of(ending));
  };
  if (is_ready(placement) && screen_.show_full_screen(*ad_, ended)) {
    tell(&Listener::on_nimbo_start, placement);
  } else {
    // Listeners get a failed finish with no start before it, still within this call.
    ended(AdScreen::Ending::failed);
  }
}

}  // namespace bf
