/*
 * Turns a line of text into an action on the game and a line of JSON. The answer method splits the
 * line with Words, obey acts on the pointer, the player or the camera, and the report is built
 * afterwards, so it shows the state the command left. A failed command skips the report, so the
 * log lines it would have taken wait for the next good answer.
 */
#include "playtest/console.hpp"

#include <charconv>
#include <sstream>

#include "playtest/report.hpp"

namespace bf {

/// The words of a command, taken one by one.
class Console::Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  std::string word() {
    std::string word;
    stream_ >> word;
    return word;
  }

  std::string rest() {
    std::string rest;
    std::getline(stream_ >> std::ws, rest);
    // With nothing left, find_last_not_of gives npos, and npos + 1 wraps to 0, so the erase is
    // still valid.
    return rest.erase(rest.find_last_not_of(" \t\r") + 1);
  }

  template <class Number>
  Number number(Number lowest, Number highest) {
    const std::string text = word();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text such as "12x" fails because parsing stops before its end. The range test is negated as
    // a whole so that "nan" fails too, since it compares false with both limits.
    if (error != std::errc() || end != text.data() + text.size() || !(lowest <= number && number <= highest)) {
      throw std::invalid_argument(text.empty() ? "a number is missing" : "bad number: " + text);
    }
    return number;
  }

  // Braces fix the order of evaluation, so x is read before y.
  Vec2 position() { return {number(-1e6F, 1e6F), number(-1e6F, 1e6F)}; }

  /// The optional last word.
  int finger() {
    const int finger = (stream_ >> std::ws).eof() ? 0 : number(0, std::numeric_limits<int>::max());
    end();
    return finger;
  }

  void end() {
    if (const std::string extra = rest(); !extra.empty()) throw std::invalid_argument("unexpected: " + extra);
  }

 private:
  std::istringstream stream_;
};

std::string Console::answer(const std::string& line) {
  Json json;
  try {
    Words words(line);
    const std::string command = words.word();
    obey(command, words);
    json = report(game_);
    if (command == "state") json["objects"] = report_objects(game_.world());
  } catch (const AssetError&) {
    throw;
  } catch (const std::exception& error) {
    json = {{"error", error.what()}};
  }
  // An error message can repeat bytes of the command that are not valid UTF-8. They are replaced,
  // because dump would otherwise throw outside the try block.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Console::obey(const std::string& command, Words& words) {
  Pointer& pointer = game_.world().pointer();
  if (command == "wait") {
    const Seconds seconds(words.number(0.0, 86'400.0));
    words.end();
    player_.wait(seconds);
  } else if (command == "press") {
    // Read in its own statement, since the order in which function arguments are evaluated is
    // unspecified and the finger must come last.
    const Vec2 position = words.position();
    pointer.press(position, words.finger());
  } else if (command == "move") {
    const Vec2 position = words.position();
    pointer.move(position, words.finger());
  } else if (command == "release") {
    pointer.release(words.finger());
  } else if (command == "cancel") {
    words.end();
    pointer.cancel();
  } else if (command == "state") {
    words.end();
  } else if (command == "shot") {
    shoot(words.rest());
  } else if (command == "auto") {
    words.end();
    if (!player_.play_move()) throw std::runtime_error("nothing became live");
  } else {
    throw std::invalid_argument("unknown command: " + command);
  }
}

void Console::shoot(const std::string& file) {
  if (file.empty()) throw std::invalid_argument("a file name is missing");
  if (!camera_) camera_.emplace(assets_);
  camera_->draw(game_.world());
  camera_->save(file);
}

}  // namespace bf
