/*
 * Wraps YAML nodes so that a caller can ask for the type it needs and gets a message with file and
 * line when the text says otherwise. `load` and `parse` make the top value, and `child` makes
 * those below it, passing on the file name, the line and the copy number. On bad input the typed
 * readers end in `expected`, which describes what was found and throws through `fail`.
 */
#include "engine/scene_files/value.hpp"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/errors.hpp"

namespace bf {
namespace {

// Far beyond anything in a scene, and small enough that sums and products of such numbers stay finite.
constexpr float largest_number = 10'000;

// True if all of the text is one number.
template <class Number, class... Base>
bool parse_number(std::string_view text, Number& number, Base... base) {
  // `from_chars` skips no blanks and takes no plus sign, so "+1" is refused, and the check of the
  // end refuses "12px".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

Value Value::load(const std::string& file) {
  std::ifstream stream(file);
  if (!stream) throw AssetError("cannot read " + file);
  std::ostringstream text;
  text << stream.rdbuf();
  return parse(text.str(), file);
}

Value Value::parse(const std::string& text, const std::string& file) {
  Value top;
  top.file_ = std::make_shared<const std::string>(file);
  try {
    return top.child(YAML::Load(text));
  } catch (const YAML::Exception& error) {
    // yaml-cpp counts lines from 0 and marks a missing position with -1, so the result is kept at
    // 1 or more.
    top.line_ = std::max(error.mark.line + 1, 1);
    top.fail(error.msg);
  }
}

bool Value::is_list() const { return node_->IsSequence(); }

bool Value::is_map() const { return node_->IsMap(); }

std::string Value::text() const {
  if (!node_->IsScalar()) expected("a text");
  std::string text = node_->Scalar();
  // The inserted digits cannot form a new `$n`, so the loop ends: "door$n" in copy 3 gives
  // "door3". Outside a row the text stays as it is.
  for (auto at = text.find("$n"); copy_ && at != std::string::npos; at = text.find("$n")) {
    text.replace(at, 2, std::to_string(*copy_));
  }
  return text;
}

bool Value::flag() const {
  // Lists and maps have an empty scalar, so they fail here as well, and so does "True".
  if (node_->Scalar() != "true" && node_->Scalar() != "false") expected("true or false");
  return node_->Scalar() == "true";
}

float Value::number() const { return number(-largest_number, largest_number); }

float Value::number(float lowest, float highest) const {
  float number = 0;
  // The range test is phrased to fail for NaN too, which `from_chars` accepts and which compares
  // false with everything.
  if (!node_->IsScalar() || !parse_number(text(), number) || !(lowest <= number && number <= highest)) {
    expected(fmt::format("a number from {} to {}", lowest, highest));
  }
  return number;
}

int Value::integer(int lowest, int highest) const {
  int number = 0;
  if (!node_->IsScalar() || !parse_number(text(), number) || number < lowest || number > highest) {
    expected(fmt::format("a whole number from {} to {}", lowest, highest));
  }
  return number;
}

Vec2 Value::pair() const {
  if (!is_list()) return Vec2(number());
  const auto both = items();
  if (both.size() != 2) expected("two numbers");
  return {both[0].number(), both[1].number()};
}

Colour Value::colour() const {
  if (is_list() && node_->size() == 4) {
    const auto parts = items();
    return {parts[0].number(0, 1), parts[1].number(0, 1), parts[2].number(0, 1), parts[3].number(0, 1)};
  }
  // A list of another length also arrives here and fails on its empty scalar.
  const std::string_view hex = node_->Scalar();
  unsigned rgb = 0;
  if (hex.size() != 7 || hex[0] != '#' || !parse_number(hex.substr(1), rgb, 16)) {
    expected(R"(a colour, as "#rrggbb" or [r, g, b, a])");
  }
  // "#ff8000" splits into 255, 128 and 0, which gives about (1, 0.5, 0) with full alpha.
  return Colour(rgb >> 16U, rgb >> 8U & 255U, rgb & 255U, 255) / 255.F;
}

std::vector<Value> Value::items() const {
  if (!is_list()) expected("a list");
  std::vector<Value> items;
  for (const auto& item : *node_) items.push_back(child(item));
  return items;
}

std::vector<std::pair<Value, Value>> Value::entries() const {
  if (!is_map()) expected("keys with values");
  std::vector<std::pair<Value, Value>> entries;
  std::set<std::string> seen;
  for (const auto& entry : *node_) {
    const Value key = child(entry.first);
    if (!seen.insert(key.text()).second) key.fail(fmt::format(R"(key "{}" is given twice)", key.text()));
    // Made from the key rather than from the map, so that an empty value reports the key's line.
    entries.emplace_back(key, key.child(entry.second));
  }
  return entries;
}

// Compares keys as written, without replacing `$n`, and takes the first match. A key with an empty
// value counts as found.
std::optional<Value> Value::find(std::string_view key) const {
  if (!is_map()) expected("keys with values");
  for (const auto& entry : *node_) {
    if (entry.first.Scalar() == key) return child(entry.first).child(entry.second);
  }
  return std::nullopt;
}

Value Value::operator[](std::string_view key) const {
  if (auto value = find(key)) return *value;
  fail(fmt::format(R"(key "{}" is missing)", key));
}

void Value::allow_keys(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : entries()) {
    if (std::find(keys.begin(), keys.end(), key.text()) == keys.end()) {
      key.fail(fmt::format(R"(unknown key "{}")", key.text()));
    }
  }
}

// Shares the node with the original; `child` hands the number on to whatever is read from the
// copy.
Value Value::for_copy(int number) const {
  Value copy = *this;
  copy.copy_ = number;
  return copy;
}

void Value::fail(std::string_view problem) const {
  throw LocatedError(fmt::format("{}:{}: {}", *file_, line_, problem));
}

Value Value::child(const YAML::Node& node) const {
  Value value = *this;
  // A fresh pointer, so the value that was copied keeps its own node.
  value.node_ = std::make_shared<const YAML::Node>(node);
  // An empty value is marked where the next thing starts; its key's line is the helpful one.
  if (!node.IsNull()) value.line_ = node.Mark().line + 1;
  return value;
}

void Value::expected(std::string_view what) const {
  std::string found = "nothing";
  // Quotes the scalar as written, with any `$n` still in it.
  if (node_->IsScalar()) found = fmt::format(R"("{}")", node_->Scalar());
  if (is_list()) found = fmt::format("a list of {}", node_->size());
  if (is_map()) found = "keys with values";
  fail(fmt::format("expected {}, found {}", what, found));
}

}  // namespace bf
