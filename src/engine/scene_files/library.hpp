#pragma once

#include <map>
#include <string>

#include "engine/blueprint.hpp"
#include "engine/errors.hpp"
#include "engine/scene_files/value.hpp"

namespace bf {

/// The assets folder. Each file is read and checked once, when first asked for, and kept at a fixed address.
/// Whatever is missing or damaged is an AssetError.
class Library {
 public:
  Library(std::string folder, const Registry& registry) : folder_(std::move(folder)), registry_(registry) {}

  Road road(const std::string& name);               ///< roads/NAME.yaml, with all its scenes.
  const Blueprint& scene(const std::string& name);  ///< scenes/NAME.yaml
  const Value& part(const std::string& name);       ///< scenes/parts/NAME.yaml
  const Image& image(const std::string& name);      ///< art/NAME.png
  const Clip& clip(const std::string& name);        ///< sound/NAME.ogg

  const Registry& registry() const { return registry_; }

 private:
  std::string locate(std::string_view what, std::string_view folder, const std::string& name,
                     std::string_view ending) const;

  std::string folder_;
  const Registry& registry_;
  std::map<std::string, Blueprint> scenes_;
  std::map<std::string, Value> parts_;
  std::map<std::string, Image> images_;
  std::map<std::string, Clip> clips_;
};

/// Fetches the asset that `name` names. If the file cannot be had, the message also says who asked for it.
template <class Asset>
const Asset& fetch(const Value& name, Library& library, const Asset& (Library::*kind)(const std::string&)) {
  const std::string text = name.text();
  try {
    return (library.*kind)(text);
  } catch (const LocatedError&) {
    throw;
  } catch (const AssetError& error) {
    name.fail(error.what());
  }
}

}  // namespace bf
