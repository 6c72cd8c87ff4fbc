#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.hpp"

namespace YAML {
class Node;
}

namespace bf {

/// A piece of a YAML file that knows where it stands. Asking it for what it is not is an AssetError with
/// file, line and the bad value.
class Value {
 public:
  static Value load(const std::string& file);
  /// `file` only names the text in messages.
  static Value parse(const std::string& text, const std::string& file);

  bool is_list() const;
  bool is_map() const;

  std::string text() const;  ///< With `$n` replaced by the number of the copy.
  bool flag() const;
  float number() const;
  float number(float lowest, float highest) const;
  int integer(int lowest, int highest) const;
  Vec2 pair() const;      ///< `[x, y]`, or one number for both.
  Colour colour() const;  ///< `"#rrggbb"` or `[r, g, b, a]`.

  std::vector<Value> items() const;
  std::vector<std::pair<Value, Value>> entries() const;
  std::optional<Value> find(std::string_view key) const;
  Value operator[](std::string_view key) const;
  void allow_keys(std::initializer_list<std::string_view> keys) const;

  /// The same value, read for copy `number` of a row.
  Value for_copy(int number) const;

  [[noreturn]] void fail(std::string_view problem) const;

 private:
  Value() = default;
  Value child(const YAML::Node& node) const;
  [[noreturn]] void expected(std::string_view what) const;

  std::shared_ptr<const YAML::Node> node_;  // Behind a pointer: assigning a YAML::Node would edit the tree.
  std::shared_ptr<const std::string> file_;
  int line_ = 1;
  std::optional<int> copy_;
};

}  // namespace bf
