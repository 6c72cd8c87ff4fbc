#pragma once

#include <stdexcept>

namespace bf {

/// The scene lacks what a behaviour asked of it. Ends that handler or sequence; the game goes on.
struct SceneError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// A file of the game is missing or damaged. The message names it; the game cannot go on.
struct AssetError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// An AssetError whose message begins with the file and line of the mistake.
struct LocatedError : AssetError {
  using AssetError::AssetError;
};

}  // namespace bf
