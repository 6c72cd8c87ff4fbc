#pragma once

#include <string>

#include "engine/geometry.hpp"
#include "engine/time.hpp"

namespace bf {

// The engine knows only how large a picture is and how long a sound lasts. Decoding is the platform's job.

struct Image {
  std::string name;  ///< The file's name without folder and ending.
  std::string file;
  Vec2 size{};  ///< In world units.
};

struct Clip {
  std::string file;
  Time length{};
};

/// Reads the size of a PNG file. Throws AssetError if it is missing or cut short.
Image probe_image(const std::string& file);

/// Reads the length of an Ogg Vorbis file. Throws AssetError if it is missing or cut short.
Clip probe_clip(const std::string& file);

}  // namespace bf
