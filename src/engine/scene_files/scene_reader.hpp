#pragma once

#include <string>

#include "engine/scene_files/library.hpp"

namespace bf {

/// Checks a scene file and all that it names. Whatever it returns can be built without fail.
Blueprint read_scene(const std::string& name, const Value& file, Library& library);

}  // namespace bf
