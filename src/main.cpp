#include <random>

#include "command_line.hpp"

int main(int argc, char** argv) {
  return bf::run_program("ball-factory", "Take balls through a toy factory, one machine at a time.",
                         [&](CLI::App& app) {
                           bf::GameOptions options;
                           bool fullscreen = false;
                           bf::add_game_options(app, options);
                           app.add_flag("--fullscreen", fullscreen, "Fill the screen");
                           app.parse(argc, argv);

                           options.seed = std::random_device()();
                           bf::Game game(options);
                           bf::run_in_window(game.world(), options.assets, fullscreen);
                         });
}
