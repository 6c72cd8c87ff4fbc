#pragma once

#include <vector>

#include "ad_networks/admob.hpp"
#include "ad_networks/local/ad_screen.hpp"
#include "ad_networks/local/connection.hpp"
#include "engine/scene_files/library.hpp"

namespace bf {

/// AdMob without a server. Whatever the unit, it serves a test ad.
class LocalAdMob final : public admob::Network {
 public:
  /// What it serves.
  struct Stock {
    const Blueprint* banner = nullptr;
    const Blueprint* full_screen = nullptr;
    admob::NativeAd::Content native;
    admob::Reward reward{10, "coins"};  ///< For finishing a rewarded ad of either kind.
    bool pays = true;                   ///< Whether presenting a rewarded interstitial raises its paid event.
  };

  /// What it has been told.
  struct Record {
    struct Load {
      std::string unit;
      admob::Request request;
    };

    std::string app_id;
    admob::RequestConfiguration configuration;
    bool ios_pause_during_ads = false;
    std::vector<Load> loads;                ///< The latest, so that it does not grow for ever.
    std::vector<ObjectRef> native_objects;  ///< Those of the ad that was last laid out, in order.
  };

  LocalAdMob(Connection& connection, AdScreen& screen) : connection_(connection), screen_(screen) {}

  void read_ads(Library& library);  ///< Fills the stock, before any ad is loaded.
  const Record& record() const { return record_; }

  void initialise(const std::string& app_id) override { record_.app_id = app_id; }
  void configure(const admob::RequestConfiguration& configuration) override {
    record_.configuration = configuration;
  }
  void set_ios_pause_during_ads(bool pause) override { record_.ios_pause_during_ads = pause; }

  std::shared_ptr<admob::Banner> create_banner(const std::string& unit, admob::AdEvents events) override;
  std::shared_ptr<admob::Interstitial> create_interstitial(const std::string& unit,
                                                           admob::AdEvents events) override;
  std::shared_ptr<admob::RewardedAd> create_rewarded(const std::string& unit,
                                                     admob::RewardedAd::Events events) override;
  void load_rewarded_interstitial(const std::string& unit, const admob::Request& request,
                                  admob::RewardedInterstitial::Completion completion) override;
  void load_native(const std::string& unit, const admob::Request& request,
                   admob::NativeAd::Events events) override;

  Stock stock;

 private:
  class Banner;
  class Interstitial;
  class RewardedAd;
  class RewardedInterstitial;
  class NativeAd;

  void fetch(const std::string& unit, const admob::Request& request, Connection::Answer answer);
  /// Shows an ad that is `loaded`, and so uses it up. False if it is not, or if the screen is taken.
  bool present(bool& loaded, AdScreen::Ended ended);

  Connection& connection_;
  AdScreen& screen_;
  Record record_;
};

}  // namespace bf
