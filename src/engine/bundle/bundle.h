#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources.h"

namespace engine {

class BundleArchive;

// A loaded bundle: Resources finds its files under their usual paths until it is unloaded. Hold it as a Ref<Bundle>,
// which reads as null from then on. BundleRequest loads one.
class Bundle final : public AssetSource {
 public:
  // There is one loaded bundle per name: loading it again gives the same Bundle, reading from the newer file.
  static Bundle& Load(std::shared_ptr<const BundleArchive> archive);
  static std::vector<Ref<Bundle>> AllLoaded();
  static void UnloadAll();

  // Pictures and sounds already made from it belong to whoever uses them, and go with their last user.
  void Unload();

  const std::string& Name() const;
  // Each can be given to Scenes::Load.
  const std::vector<std::string>& ScenePaths() const;

  bool Contains(std::string_view file) const override;
  std::optional<std::string> Read(std::string_view file) const override;
  std::optional<std::string> ReadStart(std::string_view file, std::size_t bytes) const override;

 private:
  std::shared_ptr<const BundleArchive> _archive;
};

}  // namespace engine
