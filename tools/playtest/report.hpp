#pragma once

#include <nlohmann/json.hpp>

#include "game.hpp"

namespace bf {

using Json = nlohmann::ordered_json;

/// What every answer holds. It takes the log lines and links that have gathered since the last one.
Json report(Game& game);

/// Every object, in file order.
Json report_objects(const World& world);

}  // namespace bf
