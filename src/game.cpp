/*
 * Puts the game together from its parts: a registry that makes behaviours, a library that reads
 * scenes with its help, and a world that plays them along a road. The ad networks stand beside
 * these and are joined to the world and the library once both exist.
 */
#include "game.hpp"

#include "ads/admob_native.hpp"
#include "ads/google_admob_controller.hpp"
#include "frame/bg_sound_controller.hpp"
#include "frame/effects.hpp"
#include "frame/end.hpp"
#include "frame/halo.hpp"
#include "frame/loading.hpp"
#include "frame/main_menu.hpp"
#include "stages/drag/drag.hpp"
#include "stages/stages.hpp"

namespace bf {
namespace {

Registry all_behaviours(admob::Network& admob, nimbo::Network& nimbo) {
  Registry registry;
  registry.add<main_menu>();
  registry.add<end>();
  registry.add<loading>();
  registry.add<BgSoundController>();

  // These two lambdas keep references to the networks themselves, so the networks must outlive the
  // registry that is returned.
  registry.add([&] { return std::make_unique<GoogleAdMobController>(admob, nimbo); });
  registry.add([&] { return std::make_unique<AdmobNative>(admob); });
  registry.add<FullScreenAd>();

  registry.add<ScaleBtnEffect>();
  registry.add<PlayButtonTween>();
  registry.add<ArrowEffect>();
  registry.add<LeftArrowEffect>();
  registry.add<DownArrowEffect>();
  registry.add<ButtonEffect>();
  registry.add<BlinkEffect>();
  registry.add<Rotation>();
  registry.add<HangingEffect>();

  registry.add<Halo>();
  registry.add<Drag>();

  registry.add(make_making_sheets);
  registry.add(make_modeling1);
  registry.add(make_mixing);
  registry.add(make_sewing);
  registry.add(make_pressing);

  registry.add(make_shapping);
  registry.add(make_modeling2);
  registry.add(make_capping);
  registry.add(make_pasting);
  registry.add(make_ball_making);

  registry.add(make_covering);
  registry.add(make_boxing);
  registry.add(make_packing);
  registry.add(make_delivery);
  return registry;
}

}  // namespace

// Members are built in the order in which the class declares them, and each initialiser here uses
// earlier ones; moving a declaration could hand on a member that does not exist yet. With no scene
// named, the first of the road is taken, so the road must not be empty.
Game::Game(const GameOptions& options)
    : registry_(all_behaviours(ad_networks_.admob, ad_networks_.nimbo)),
      library_(options.assets, registry_),
      world_(library_.road(options.road), options.seed),
      first_scene_(options.scene.empty() ? *world_.road().front() : library_.scene(options.scene)) {
  ad_networks_.join(world_, library_);
  ad_networks_.connection.online = !options.offline;
}

}  // namespace bf
