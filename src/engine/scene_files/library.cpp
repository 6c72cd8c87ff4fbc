/*
 * Finds asset files by kind and name, reads them on request and keeps scenes, parts, images and
 * clips in a map for each kind. `locate` turns a name into a path or throws, and `cached` runs the
 * reader only when its map has no entry. Reading a scene hands this library on, so the parts it
 * uses land in the same maps.
 */
#include "engine/scene_files/library.hpp"

#include <fmt/core.h>

#include <filesystem>

#include "engine/scene_files/scene_reader.hpp"

namespace bf {
namespace {

template <class Asset, class Read>
const Asset& cached(std::map<std::string, Asset>& cache, const std::string& name, Read read) {
  const auto found = cache.find(name);
  // `read` runs before anything is stored, so a failed read leaves no entry and the next request
  // tries again. Map nodes stay put while others are added, which keeps returned references valid.
  return found != cache.end() ? found->second : cache.emplace(name, read()).first->second;
}

}  // namespace

Road Library::road(const std::string& name) {
  const Value file = Value::load(locate("road", "roads", name, "yaml"));
  file.allow_keys({"scenes"});
  Road road;
  // Loads all the scenes now, so a broken one fails here. The road points into `scenes_` and must
  // not outlive the library.
  for (const Value& entry : file["scenes"].items()) road.push_back(&fetch(entry, *this, &Library::scene));
  if (road.empty()) file.fail("a road needs a scene to start on");
  return road;
}

const Blueprint& Library::scene(const std::string& name) {
  return cached(scenes_, name,
                [&] { return read_scene(name, Value::load(locate("scene", "scenes", name, "yaml")), *this); });
}

const Value& Library::part(const std::string& name) {
  return cached(parts_, name, [&] { return Value::load(locate("part", "scenes/parts", name, "yaml")); });
}

const Image& Library::image(const std::string& name) {
  return cached(images_, name, [&] { return probe_image(locate("image", "art", name, "png")); });
}

const Clip& Library::clip(const std::string& name) {
  return cached(clips_, name, [&] { return probe_clip(locate("sound", "sound", name, "ogg")); });
}

std::string Library::locate(std::string_view what, std::string_view folder, const std::string& name,
                            std::string_view ending) const {
  std::string file = fmt::format("{}/{}/{}.{}", folder_, folder, name, ending);
  // A name has no dots, so it cannot lead out of its folder.
  std::error_code ignored;
  // The explicit length keeps the null character in the search set; as a plain literal the set
  // would end at the dot.
  if (name.find_first_of(std::string_view(".\0", 2)) != std::string::npos ||
      !std::filesystem::is_regular_file(file, ignored)) {
    throw AssetError(fmt::format(R"(unknown {} "{}" (looked for {}))", what, name, file));
  }
  return file;
}

}  // namespace bf
