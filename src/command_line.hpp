#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "game.hpp"
#include "platform/platform.hpp"

// What the game and playtest have in common on the command line.

namespace bf {

inline void add_game_options(CLI::App& app, GameOptions& options) {
  options.assets = default_assets_folder();
  app.add_option("--road", options.road, "The way through the factory: boxes (default) or cartons")
      ->type_name("NAME");
  app.add_flag("--offline", options.offline, "Act as a phone with no network: no ad ever loads");
  app.add_option("--assets", options.assets, "The folder with the scenes, art and sound")->type_name("DIR");
  app.set_version_flag("--version", "Ball Factory " BF_VERSION "\n");
}

/// Runs a program's body. Whatever goes wrong becomes one message and exit code 1.
template <class Body>
int run_program(const char* name, const char* description, Body body) noexcept {
  try {
    CLI::App app(description, name);
    try {
      body(app);
    } catch (const CLI::Success& help_or_version) {
      app.exit(help_or_version);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", name, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace bf
