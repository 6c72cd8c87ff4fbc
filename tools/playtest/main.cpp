/*
 * Sets up the game from the command line, then answers commands from standard input until it ends.
 */
#include <iostream>

#include "command_line.hpp"
#include "playtest/console.hpp"

int main(int argc, char** argv) {
  const char* description =
      "Ball Factory without a window. Reads a command a line and answers each with a line of JSON:\n"
      "wait SECONDS | press X Y [FINGER] | move X Y [FINGER] | release [FINGER] | cancel | state | shot "
      "FILE.png | auto";
  return bf::run_program("playtest", description, [&](CLI::App& app) {
    bf::GameOptions options;
    int fps = 60;
    bf::add_game_options(app, options);
    app.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    app.add_option("--fps", fps, "Frames to a second (60)")->check(CLI::Range(1, 10'000));
    app.add_option("--seed", options.seed, "Seed of the random numbers (0)");
    app.parse(argc, argv);

    // Built after parsing, because until then the options and fps still hold their defaults.
    bf::Console console(options, fps);
    // std::endl flushes, so a program that waits for each answer before sending the next command
    // gets it.
    for (std::string line; std::getline(std::cin, line);) std::cout << console.answer(line) << std::endl;
  });
}
