#pragma once

#include <memory>
#include <vector>

#include "engine/blueprint.hpp"

namespace bf {

/// Makes the objects of a blueprint, in its order, with their fields filled in and their buttons wired up.
std::vector<std::shared_ptr<Object>> build_scene(const Blueprint& blueprint, World& world);

}  // namespace bf
