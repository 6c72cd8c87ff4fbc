#pragma once

#include "engine/scene_files/description.hpp"

namespace bf {

/// The sprite, text, button, collider, sound source and particle effect that a description asks for.
Components read_components(const Description& object, Library& library);

}  // namespace bf
