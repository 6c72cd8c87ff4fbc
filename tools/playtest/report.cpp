/*
 * Describes the game as JSON: a short report of the scene, its live targets and recent output, and
 * a longer one of its objects. Both send their numbers through tidy, which rounds to six decimals
 * and, by adding 0.0, turns a negative zero into a plain one.
 */
#include "playtest/report.hpp"

#include <cmath>

namespace bf {
namespace {

// A float written as a double would trail digits that mean nothing.
double tidy(double number) { return std::round(number * 1e6) / 1e6 + 0.0; }

// The float 0.1F is about 0.1000000015 as a double, and comes out as 0.1.
Json numbers(std::initializer_list<float> values) {
  Json list = Json::array();
  for (const float value : values) list.push_back(tidy(value));
  return list;
}

Json pair(Vec2 value) { return numbers({value.x, value.y}); }

Json box(const Box& value) { return numbers({value.min.x, value.min.y, value.max.x, value.max.y}); }

Json report_live(World& world) {
  Json live = Json::array();
  for (const LiveTarget& target : world.pointer().live_targets()) {
    const char* kind = target.hooks != nullptr ? "drag" : "button";
    // While the world is held, each live target is reported as "ad", whether or not it has hooks.
    live.push_back(
        {{"name", target.object->name()}, {"kind", world.held() ? "ad" : kind}, {"box", box(target.box)}});
  }
  return live;
}

Json report_object(Object& object) {
  Json json{{"name", object.name()},
            {"parent", object.parent() != nullptr ? Json(object.parent()->name()) : Json()},
            {"active", object.active()},
            {"position", pair(object.position())},
            {"local", pair(object.local().position)},
            {"scale", pair(object.local().scale)},
            {"angle", tidy(object.local().angle)},
            {"behaviours", Json::array()}};
  for (const Behaviour* behaviour : object.behaviours()) json["behaviours"].push_back(behaviour->name());

  const auto add_look = [&](const auto& drawn) {
    json["order"] = drawn.order;
    json["colour"] = numbers({drawn.colour.r, drawn.colour.g, drawn.colour.b, drawn.colour.a});
  };
  // Keys depend on the components, so a reader must expect them to be absent. An object with both
  // text and a sprite reports the sprite's order and colour, because the second add_look
  // overwrites the first.
  const Components& has = object.components;
  if (has.text) {
    json["text"] = has.text->text;
    add_look(*has.text);
  }
  if (has.sprite) {
    json["image"] = has.sprite->image->name;
    json["bounds"] = box(object.bounds());
    add_look(*has.sprite);
  }
  if (has.sound || has.particles) json["playing"] = object.playing();
  return json;
}

}  // namespace

Json report(Game& game) {
  World& world = game.world();
  // Taken once and kept, since taking it again would not return the same lines: the log and the
  // links below must come from this one copy.
  const Output output = world.take_output();
  Json log = Json::array();
  for (const LogLine& line : output.log) log.push_back(line.text);

  const auto index = world.scene_index();
  // The index is null when the scene has none.
  return {{"scene", world.scene().name},
          {"index", index ? Json(*index) : Json()},
          {"time", tidy(Seconds(world.scene_time()).count())},
          {"banner", game.ad_networks().screen.shows_banner()},
          {"live", report_live(world)},
          {"log", log},
          {"links", output.links}};
}

Json report_objects(const World& world) {
  Json objects = Json::array();
  for (const auto& object : world.objects()) {
    // Destroyed objects can still be in the world's list, and are left out.
    if (!object->destroyed()) objects.push_back(report_object(*object));
  }
  return objects;
}

}  // namespace bf
