/*
 * Turns a scene file into a blueprint and checks it on the way. A first pass walks the entries,
 * expands rows and parts through `Description` and appends the objects to one flat list, parents
 * before their children, while behaviour lists and button handlers are set aside. Then the paths
 * are read, the behaviours filled in, and last the handlers checked against the behaviours found.
 * A reader serves one file, since `read` moves its scene out.
 */
#include "engine/scene_files/scene_reader.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene_files/component_reader.hpp"

namespace bf {
namespace {

// YAML's aliases and rows within rows can describe endless scenes in a few lines.
constexpr std::size_t most_entries = 2000;
// Top objects have depth 0, so 16 levels of children below them still pass.
constexpr int deepest_nesting = 16;

class SceneReader {
 public:
  explicit SceneReader(Library& library) : library_(library) {}

  Blueprint read(const std::string& name, const Value& file) {
    file.allow_keys({"objects", "paths"});
    scene_.name = name;
    for (const Value& entry : file["objects"].items()) read_entry({entry, {}}, std::nullopt, 0);
    if (scene_.objects.empty()) file.fail("a scene needs an object");
    if (const auto paths = file.find("paths")) read_paths(*paths);

    // Fields and buttons may refer to what comes later in the file.
    for (const auto& [index, list] : behaviour_lists_) {
      // The object list no longer grows here, so a reference into it holds through the loop.
      for (const Value& entry : list.items()) read_behaviour(entry, scene_.objects[index]);
    }
    // Only now does `samples_` cover the whole scene, so a button may name a handler of a later
    // object.
    for (const Value& handler : handlers_) check_handler(handler);
    return std::move(scene_);
  }

 private:
  // Adds the objects of one entry and, depth first, all that lie below them. `parent` is the index
  // of the object they hang from, and is empty at the top.
  void read_entry(const Description::Child& child, std::optional<Blueprint::Index> parent, int depth) {
    if (depth > deepest_nesting) child.entry.fail("objects are nested too deeply");
    const auto objects = Description::expand(child.entry, child.open_parts, library_);
    // An `each` without items adds no object but still costs 1, so masses of empty rows reach the
    // limit too. The check comes before the objects are read.
    entries_ += std::max<std::size_t>(objects.size(), 1);
    if (entries_ > most_entries) child.entry.fail("the scene has too many objects");

    for (const Description& object : objects) {
      // An index rather than a reference, because the list grows while the children are read.
      const Blueprint::Index index = scene_.objects.size();
      scene_.objects.push_back(read_object(object, parent));
      if (const Value* list = object.find("behaviours")) behaviour_lists_.emplace_back(index, *list);
      if (const Value* handler = object.find("button")) handlers_.push_back(*handler);
      for (const auto& grandchild : object.children()) read_entry(grandchild, index, depth + 1);
    }
  }

  Blueprint::ObjectPlan read_object(const Description& object, std::optional<Blueprint::Index> parent) {
    Blueprint::ObjectPlan plan;
    plan.parent = parent;
    plan.components = read_components(object, library_);
    // Scenery goes by the name of its picture, marked so that no lookup finds it by accident.
    if (plan.components.sprite) plan.name = fmt::format("({})", plan.components.sprite->image->name);
    if (const Value* name = object.find("name")) plan.name = name->text();
    if (const Value* at = object.find("at")) plan.local.position = at->pair();
    if (const Value* scale = object.find("scale")) plan.local.scale = read_scale(*scale);
    if (const Value* angle = object.find("angle")) plan.local.angle = angle->number();
    if (const Value* active = object.find("active")) plan.active = active->flag();
    if (const Value* autoplay = object.find("autoplay")) plan.autoplay = autoplay->flag();
    // Added after `at` is read, which would otherwise overwrite it: a row at [10, 0] with `step`
    // [2, 0] puts its third copy at [14, 0].
    plan.local.position += object.shift();
    return plan;
  }

  // Scales multiply down the tree, so they get a tighter bound than other numbers.
  static Vec2 read_scale(const Value& value) {
    const Vec2 scale = value.pair();
    // Negative scales pass, as only the size counts: -50 is allowed, 50.5 is not.
    if (std::max(std::abs(scale.x), std::abs(scale.y)) > 50) {
      value.fail(fmt::format("scale [{}, {}] is beyond 50", scale.x, scale.y));
    }
    return scale;
  }

  void read_paths(const Value& paths) {
    for (const auto& [name, nodes] : paths.entries()) {
      // `entries` rejects a name given twice, so the path is empty at this point.
      auto& path = scene_.paths[name.text()];
      for (const Value& node : nodes.items()) path.push_back(node.pair());
      if (path.empty()) name.fail(fmt::format(R"(path "{}" has no nodes)", name.text()));
    }
  }

  // Either a bare name, or `name: {field: value, ...}`.
  void read_behaviour(const Value& entry, Blueprint::ObjectPlan& object) {
    if (!entry.is_map()) {
      add_behaviour(entry, object);
      return;
    }
    for (const auto& [name, fields] : entry.entries()) {
      // The new plan is the last in `object.behaviours`, which is where `read_field` puts the
      // values.
      const Behaviour& sample = add_behaviour(name, object);
      for (const auto& [key, value] : fields.entries())
        read_field(sample, key, value, object.behaviours.back());
    }
  }

  // Appends a plan with no fields set and returns the sample of its kind, which knows the fields
  // and handlers. Behaviours count towards the same limit as objects.
  const Behaviour& add_behaviour(const Value& name, Blueprint::ObjectPlan& object) {
    const Registry::Entry* kind = library_.registry().find(name.text());
    if (kind == nullptr) name.fail(fmt::format(R"(unknown behaviour "{}")", name.text()));
    if (++entries_ > most_entries) name.fail("the scene has too many behaviours");
    object.behaviours.push_back({kind->make, {}});
    return *samples_.emplace_back(kind->sample.get());
  }

  // The type of the sample's field decides how the value is read: as a flag, as the index of a
  // named object, or as text that must pass `accepts` if there is one.
  void read_field(const Behaviour& sample, const Value& key, const Value& value,
                  Blueprint::BehaviourPlan& plan) const {
    const Field* field = sample.find_field(key.text());
    if (field == nullptr) key.fail(fmt::format(R"({} has no field "{}")", sample.name(), key.text()));

    auto& slot = plan.fields[key.text()];
    if (std::holds_alternative<bool*>(field->value)) {
      slot = value.flag();
    } else if (std::holds_alternative<ObjectRef*>(field->value)) {
      slot = index_of(value);
    } else if (field->accepts == nullptr || field->accepts(value.text())) {
      slot = value.text();
    } else {
      value.fail(fmt::format(R"(expected {}, found "{}")", field->expected, value.text()));
    }
  }

  // The first object of that name, active or not.
  Blueprint::Index index_of(const Value& name) const {
    const std::string wanted = name.text();
    for (Blueprint::Index index = 0; index < scene_.objects.size(); ++index) {
      if (scene_.objects[index].name == wanted) return index;
    }
    name.fail(fmt::format(R"(unknown object "{}")", wanted));
  }

  // It is enough that one behaviour anywhere in the scene handles the name, even on another
  // object.
  void check_handler(const Value& handler) const {
    const std::string wanted = handler.text();
    if (std::none_of(samples_.begin(), samples_.end(), [&](auto* sample) { return sample->handles(wanted); })) {
      handler.fail(fmt::format(R"(unknown handler "{}")", wanted));
    }
  }

  Library& library_;
  Blueprint scene_;
  // Objects and behaviours so far, with an empty row counted as 1.
  std::size_t entries_ = 0;
  std::vector<std::pair<Blueprint::Index, Value>> behaviour_lists_;
  std::vector<Value> handlers_;
  // One for each behaviour added, repeats included. The registry's entries own them.
  std::vector<const Behaviour*> samples_;
};

}  // namespace

Blueprint read_scene(const std::string& name, const Value& file, Library& library) {
  return SceneReader(library).read(name, file);
}

}  // namespace bf
