#include "engine/scene_builder.hpp"

#include <algorithm>

namespace bf {
namespace {

using Objects = std::vector<std::shared_ptr<Object>>;

// The reader has checked that each field exists and has the type that it is given.
void fill_fields(const Behaviour& behaviour, const Blueprint::BehaviourPlan& plan, const Objects& objects) {
  for (const auto& [name, value] : plan.fields) {
    const auto& field = behaviour.find_field(name)->value;
    if (const auto* text = std::get_if<std::string>(&value)) {
      *std::get<std::string*>(field) = *text;
    } else if (const auto* flag = std::get_if<bool>(&value)) {
      *std::get<bool*>(field) = *flag;
    } else {
      *std::get<ObjectRef*>(field) = ObjectRef(*objects[std::get<Blueprint::Index>(value)]);
    }
  }
}

// A button calls the first behaviour of its file that has the handler; the reader has checked that one does.
void wire(Button& button, const std::vector<Behaviour*>& behaviours) {
  Behaviour* target = *std::find_if(behaviours.begin(), behaviours.end(), [&](const Behaviour* candidate) {
    return candidate->handles(button.handler);
  });
  button.action = target->callback([target, handler = button.handler] { target->call(handler); });
}

}  // namespace

Objects build_scene(const Blueprint& blueprint, World& world) {
  Objects objects;
  for (const auto& plan : blueprint.objects) {
    Object* parent = plan.parent ? objects[*plan.parent].get() : nullptr;
    Object& object = *objects.emplace_back(std::make_shared<Object>(world, plan.name, parent, plan.local));
    object.components = plan.components;
    object.set_active(plan.active);
  }

  std::vector<Behaviour*> behaviours;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    for (const auto& plan : blueprint.objects[i].behaviours) {
      behaviours.push_back(&objects[i]->attach(plan.make()));
      fill_fields(*behaviours.back(), plan, objects);
    }
  }

  for (const auto& object : objects) {
    if (object->components.button) wire(*object->components.button, behaviours);
  }
  return objects;
}

}  // namespace bf
