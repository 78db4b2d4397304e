#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/scenes.h"

namespace engine {

// Somewhere that resources can be read from besides the build's own folder: a loaded bundle.
class AssetSource : public Tracked {
 public:
  virtual bool Contains(std::string_view file) const = 0;
  virtual std::optional<std::string> Read(std::string_view file) const = 0;
  // The first `bytes` of the file, or all of it when it is shorter.
  virtual std::optional<std::string> ReadStart(std::string_view file, std::size_t bytes) const {
    auto start = Read(file);
    if (start && start->size() > bytes) start->resize(bytes);
    return start;
  }
};

// The build's files, templates and settings assets, by path. Pictures and sounds load through Sprite and AudioClip.
class Resources {
 public:
  // `file` has its extension. A path that would leave the resource folder is absent.
  static bool Contains(std::string_view file);
  static std::optional<std::string> Read(std::string_view file);
  // The first `bytes` of the file, or all of it when it is shorter: a header without the rest.
  static std::optional<std::string> ReadStart(std::string_view file, std::size_t bytes);
  // The text resource at `path` with ".json" or ".txt".
  static std::optional<std::string> LoadText(std::string_view path);

  // A mounted source comes before the folder, the latest first, until it is destroyed.
  static void Mount(const AssetSource& source);
  // Treats the folder's files whose path starts with `prefix` as absent, as in a build that does not ship them.
  static void LeaveOut(std::string prefix);

  static void RegisterTemplate(std::string path, Template build);
  // Null when there is no such template.
  static Object* Instantiate(std::string_view path, Object* parent = nullptr);

  // A settings asset is made on first use and then shared for the run.
  template <class T>
  static void RegisterAsset(std::string path, std::function<std::shared_ptr<T>()> make) {
    RegisterAsset(std::move(path), typeid(T), std::move(make));
  }
  // Null when there is no asset of that type at `path`.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(path, typeid(T)));
  }

 private:
  static void RegisterAsset(std::string path, const std::type_info& type, std::function<std::shared_ptr<void>()> make);
  static std::shared_ptr<void> Load(std::string_view path, const std::type_info& type);
};

}  // namespace engine
