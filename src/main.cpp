/*
 * Reads the command line, then runs the game in a window.
 */
#include <optional>
#include <random>

#include "command_line.hpp"

int main(int argc, char** argv) {
  const char* description = "Take balls through a toy factory, one machine at a time.";
  return bf::run_program("ball-factory", description, [&](CLI::App& app) {
    bf::GameOptions options;
    bool fullscreen = false;
    bf::add_game_options(app, options);
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    app.parse(argc, argv);

    // Set after parsing, so it replaces whatever seed the options held.
    options.seed = std::random_device()();
    // Lives outside the lambda, so that the world and scene handed back by it last as long as the
    // window runs.
    std::optional<bf::Game> game;
    const auto load = [&] {
      game.emplace(options);
      return bf::Loaded{game->world(), game->first_scene()};
    };
    bf::run_in_window(load, options.assets, fullscreen);
  });
}
