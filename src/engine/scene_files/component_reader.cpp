/*
 * Turns the keys of an object's description into its components. read_components() first rejects
 * keys that have no owner, then lets the presence of a main key such as "image" or "button" decide
 * whether that component is made, and has a reader fill it in. Optional keys that are absent leave
 * the component's defaults in place. Pictures and clips are fetched from the Library and kept as
 * pointers, so they must outlive the components.
 */
#include "engine/scene_files/component_reader.hpp"

#include <fmt/core.h>

namespace bf {
namespace {

int read_order(const Description& object) {
  const Value* order = object.find("order");
  return order != nullptr ? order->integer(-10'000, 10'000) : 0;
}

std::vector<const Image*> read_images(const Value& names, Library& library) {
  std::vector<const Image*> images;
  for (const Value& name : names.items()) images.push_back(&fetch(name, library, &Library::image));
  return images;
}

// What sprites and texts have in common.
template <class Drawn>
Drawn read_drawn(const Description& object) {
  // Both types need members called pivot, colour and order for this template to fit them.
  Drawn drawn;
  if (const Value* pivot = object.find("pivot")) drawn.pivot = pivot->pair();
  if (const Value* colour = object.find("colour")) drawn.colour = colour->colour();
  drawn.order = read_order(object);
  return drawn;
}

Sprite read_sprite(const Value& image, const Description& object, Library& library) {
  auto sprite = read_drawn<Sprite>(object);
  sprite.image = &fetch(image, library, &Library::image);
  if (const Value* spares = object.find("spares")) sprite.spares = read_images(*spares, library);
  return sprite;
}

Text read_text(const Value& words, const Description& object) {
  auto text = read_drawn<Text>(object);
  text.text = words.text();
  if (const Value* size = object.find("size")) text.size = size->number(0.05F, 2);
  if (const Value* width = object.find("max_width")) text.max_width = width->number(0, 20);
  return text;
}

Button read_button(const Value& handler, const Description& object, Library& library) {
  // Pointer skips objects without a collider, so such a button could not be pressed.
  if (object.find("collider") == nullptr)
    handler.fail(fmt::format(R"(button "{}" has no collider)", handler.text()));
  Button button;
  // Just the handler's name is kept here; build_scene() later finds a behaviour that has it and
  // sets the button's action.
  button.handler = handler.text();
  if (const Value* enabled = object.find("enabled")) button.enabled = enabled->flag();
  if (const Value* click = object.find("click")) button.click = &fetch(*click, library, &Library::clip);
  return button;
}

Particles read_particles(const Value& effect, const Description& object, Library& library) {
  effect.allow_keys({"images", "colours", "rate", "count", "life", "fade", "area", "heading", "speed", "size",
                     "spin", "gravity", "growth", "flutter"});
  // Both helpers write to the field only if the key is present, so the defaults declared in
  // Particles hold otherwise.
  const auto number = [&](const char* key, float& into) {
    if (const auto value = effect.find(key)) into = value->number();
  };
  const auto range = [&](const char* key, Particles::Range& into) {
    if (const auto value = effect.find(key)) into = {value->pair().x, value->pair().y};
  };

  Particles particles;
  particles.order = read_order(object);
  particles.images = read_images(effect["images"], library);
  if (const auto colours = effect.find("colours")) {
    // The list starts out with white, which would otherwise be mixed in with the colours given.
    particles.colours.clear();
    for (const Value& colour : colours->items()) particles.colours.push_back(colour.colour());
  }
  // Particles picks from both lists with a remainder by their size, which must not be zero.
  if (particles.images.empty() || particles.colours.empty())
    effect.fail("particles need an image and a colour");

  // The lower limit keeps the rate above zero, as Particles divides by it.
  particles.rate = effect["rate"].number(0.01F, 1000);
  particles.life = effect["life"].number(0.01F, 60);
  // A count of 0 stands for an endless stream and cannot be written out; leaving out the key gives
  // one.
  if (const auto count = effect.find("count")) particles.count = count->integer(1, 1000);
  if (const auto area = effect.find("area")) particles.area = area->pair();
  number("fade", particles.fade);
  number("gravity", particles.gravity);
  number("growth", particles.growth);
  number("flutter", particles.flutter);
  range("heading", particles.heading);
  range("speed", particles.speed);
  range("size", particles.size);
  range("spin", particles.spin);
  return particles;
}

// A key that would do nothing is a mistake worth hearing about.
void check_belonging(const Description& object) {
  // One owner out of the list is enough. If there is none, the first key found fails and the
  // message names the first owner: a "colour" without "image" or "text" is reported as doing
  // nothing without "image".
  const auto belong = [&](std::initializer_list<const char*> keys, std::initializer_list<const char*> owners) {
    for (const char* owner : owners) {
      if (object.find(owner) != nullptr) return;
    }
    for (const char* key : keys) {
      if (const Value* value = object.find(key)) {
        value->fail(fmt::format(R"(key "{}" does nothing without "{}")", key, *owners.begin()));
      }
    }
  };
  belong({"spares"}, {"image"});
  belong({"pivot", "colour"}, {"image", "text"});
  belong({"order"}, {"image", "text", "particles"});
  // This is the object's own "size"; that of a particle effect sits inside "particles" and is
  // checked by allow_keys().
  belong({"size", "max_width"}, {"text"});
  belong({"enabled", "click"}, {"button"});
  belong({"collider_offset"}, {"collider"});
  belong({"loop"}, {"sound"});
  // The key is merely checked here; no component stores it.
  belong({"autoplay"}, {"sound", "particles"});
}

}  // namespace

Components read_components(const Description& object, Library& library) {
  // Comes first, so that a misplaced key is reported before a picture or clip is fetched.
  check_belonging(object);
  Components has;
  if (const Value* image = object.find("image")) has.sprite = read_sprite(*image, object, library);
  if (const Value* words = object.find("text")) has.text = read_text(*words, object);
  if (const Value* handler = object.find("button")) has.button = read_button(*handler, object, library);
  if (const Value* effect = object.find("particles")) has.particles = read_particles(*effect, object, library);
  if (const Value* size = object.find("collider")) {
    const Value* offset = object.find("collider_offset");
    // Without an offset the collider is centred on the object's own position.
    has.collider = {size->pair(), offset != nullptr ? offset->pair() : Vec2()};
  }
  if (const Value* clip = object.find("sound")) {
    const Value* loop = object.find("loop");
    // The null test must come first, since "loop" may be absent; a sound then plays once.
    has.sound = {.clip = &fetch(*clip, library, &Library::clip), .loop = loop != nullptr && loop->flag()};
  }
  return has;
}

}  // namespace bf
