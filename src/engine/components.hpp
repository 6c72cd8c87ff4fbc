#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media.hpp"

namespace bf {

/// A picture at its natural size. Higher orders draw on top; equal orders draw in file order.
struct Sprite {
  const Image* image = nullptr;      ///< Owned by the library, which outlives every scene.
  std::vector<const Image*> spares;  ///< What switch_to() may choose from.
  Vec2 pivot{0.5F, 0.5F};  ///< The point that sits on the object: (0, 0) is bottom left, (1, 1) top right.
  Colour colour = white;
  int order = 0;

  void switch_to(std::string_view name);
};

/// One line of text.
struct Text {
  std::string text;
  float size = 0.2F;    ///< The font's size in world units.
  float max_width = 0;  ///< A longer line is shrunk to fit; 0 for no limit.
  Vec2 pivot{0.5F, 0.5F};
  Colour colour = white;
  int order = 0;
};

/// Calls a handler when it is tapped, if it is enabled.
struct Button {
  std::string handler;
  bool enabled = true;
  const Clip* click = nullptr;
  std::function<void()> action;
};

/// Where an object can be touched: a box that grows with the object but stays upright.
struct Collider {
  Vec2 size{};
  Vec2 offset{};
};

struct SoundSource {
  const Clip* clip = nullptr;
  bool loop = false;
  std::uint64_t voice = 0;
  Time silent_from{};
};

}  // namespace bf
