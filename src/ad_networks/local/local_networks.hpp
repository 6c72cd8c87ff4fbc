#pragma once

#include "ad_networks/local/local_admob.hpp"
#include "ad_networks/local/local_nimbo.hpp"

namespace bf {

/// The two networks as the game runs on them, with the line and the screen that they share.
struct LocalNetworks {
  LocalNetworks() = default;
  LocalNetworks(const LocalNetworks&) = delete;
  LocalNetworks& operator=(const LocalNetworks&) = delete;

  /// Before the first scene opens. Throws AssetError if an ad's file is missing or damaged.
  void join(World& world, Library& library) {
    connection.join(world);
    screen.join(world);
    admob.read_ads(library);
    nimbo.read_ads(library);
  }

  Connection connection;
  AdScreen screen;
  LocalAdMob admob{connection, screen};
  LocalNimbo nimbo{connection, screen};
};

}  // namespace bf
