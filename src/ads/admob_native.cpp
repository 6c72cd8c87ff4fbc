/*
 * Keeps asking for a native ad while the panel is hidden, and lays out the one that comes on the
 * scene's own objects. A loaded ad opens the panel, which makes the repeated request return early;
 * a failure hides it, so the asking goes on.
 */
#include "ads/admob_native.hpp"

namespace bf {
namespace {

// A picture of any size fills the place that the scene has laid out for it. Without one the place is clear.
void set_picture(Object& element, const Image* picture) {
  Sprite& sprite = element.sprite();
  // A cleared place keeps its old image and scale, so a later picture still fits it.
  sprite.colour = picture != nullptr ? white : transparent;
  if (picture == nullptr) return;
  // Must come before the image is replaced, as it needs the old size. An image 100 wide at scale 2
  // that gives way to one 400 wide gets scale 0.5, and both cover 200.
  element.set_scale(element.local().scale * sprite.image->size / picture->size);
  sprite.image = picture;
}

}  // namespace

AdmobNative::AdmobNative(admob::Network& admob) : Behaviour("AdmobNative"), admob_(admob) {
  declare("Requestnative", &AdmobNative::Requestnative);
  declare_field("AppId", {&AppId});
  declare_field("NativeAdId", {&NativeAdId});
  declare_field("NativePanelChild", {&NativePanelChild});
  declare_field("adIcon", {&adIcon});
  declare_field("BodyImage", {&BodyImage});
  declare_field("adChoices", {&adChoices});
  declare_field("adHeadline", {&adHeadline});
  declare_field("adCallToAction", {&adCallToAction});
  declare_field("adAdvertiser", {&adAdvertiser});
}

void AdmobNative::on_start() {
  admob_.initialise(AppId);
  if (!NativePanelChild->active()) call_repeatedly(0.5s, 2s, "Requestnative");
}

// It does not wait for an earlier request, so several may be under way.
void AdmobNative::Requestnative() {
  if (NativePanelChild->active()) return;
  admob_.load_native(NativeAdId, AdRequestBuild(),
                     {.loaded = callback(&AdmobNative::HandleOnUnifiedNativeAdLoaded),
                      .failed_to_load = callback(&AdmobNative::HandleNativeAdFailedToLoad)});
}

void AdmobNative::HandleOnUnifiedNativeAdLoaded(const std::shared_ptr<admob::NativeAd>& ad) {
  // Holds on to the ad while the panel shows it. If several requests succeed, the last to arrive
  // takes the place of the others.
  adNative = ad;
  DisplayAd();
}

void AdmobNative::HandleNativeAdFailedToLoad(const std::string& message) {
  const std::string line = "Native ad failed to load: " + message;
  log(line);
  adHeadline->text().text = line;
  NativePanelChild->set_active(false);
}

void AdmobNative::DisplayAd() {
  NativePanelChild->set_active(true);

  const auto& content = adNative->content();
  // Only the first image is used. Without any, the body stays as it was, whereas a missing icon or
  // logo clears its place.
  if (!content.images.empty()) {
    set_picture(*BodyImage, content.images.front());
    adNative->register_images({BodyImage});
  }
  set_picture(*adIcon, content.icon);
  set_picture(*adChoices, content.choices_logo);
  adHeadline->text().text = content.headline;
  adAdvertiser->text().text = content.advertiser;
  adCallToAction->text().text = content.call_to_action;

  using Part = admob::NativeAd::Part;
  adNative->register_part(Part::icon, adIcon);
  adNative->register_part(Part::choices_logo, adChoices);
  adNative->register_part(Part::headline, adHeadline);
  adNative->register_part(Part::call_to_action, adCallToAction);
  adNative->register_part(Part::advertiser, adAdvertiser);
}

}  // namespace bf
