#pragma once

#include "ad_networks/admob.hpp"
#include "engine/behaviour.hpp"

namespace bf {

/// Asks for a native ad for as long as its panel is hidden, and fills the panel with the one that comes.
class AdmobNative final : public Behaviour {
 public:
  explicit AdmobNative(admob::Network& admob);

  std::string AppId;
  std::string NativeAdId;
  ObjectRef NativePanelChild;  ///< If it is active at the start, no ad is ever asked for.

 private:
  void on_start() override;
  void Requestnative();
  static admob::Request AdRequestBuild() { return {}; }
  void HandleOnUnifiedNativeAdLoaded(const std::shared_ptr<admob::NativeAd>& ad);
  void HandleNativeAdFailedToLoad(const std::string& message);
  void DisplayAd();

  admob::Network& admob_;
  std::shared_ptr<admob::NativeAd> adNative;
  ObjectRef adIcon;
  ObjectRef BodyImage;
  ObjectRef adChoices;
  ObjectRef adHeadline;
  ObjectRef adCallToAction;
  ObjectRef adAdvertiser;
};

}  // namespace bf
