/*
 * Keeps the loaded bundles in one map by name and answers their file queries from the archive each
 * one holds. The map's elements do not move, so references to a bundle hold until it is erased.
 */
#include "engine/bundle/bundle.h"

#include <map>

#include "engine/bundle/bundle_archive.h"
#include "engine/core/service.h"

namespace engine {
namespace {

struct LoadedBundles {
  std::map<std::string, Bundle> byName;
};

std::map<std::string, Bundle>& Loaded() { return Service<LoadedBundles>().byName; }

}  // namespace

Bundle& Bundle::Load(std::shared_ptr<const BundleArchive> archive) {
  Bundle& bundle = Loaded()[archive->Name()];
  // Only a bundle just created has no archive, so loading a name again swaps the archive without
  // mounting twice. The test must come before the assignment.
  if (!bundle._archive) Resources::Mount(bundle);
  bundle._archive = std::move(archive);
  return bundle;
}

std::vector<Ref<Bundle>> Bundle::AllLoaded() {
  std::vector<Ref<Bundle>> bundles;
  for (auto& [name, bundle] : Loaded()) bundles.emplace_back(bundle);
  return bundles;
}

void Bundle::UnloadAll() { Loaded().clear(); }
// This destroys the bundle itself, so nothing may touch it afterwards. The name lives in its
// archive and is needed only for the lookup, which is done by then.
void Bundle::Unload() { Loaded().erase(Loaded().find(Name())); }

const std::string& Bundle::Name() const { return _archive->Name(); }
const std::vector<std::string>& Bundle::ScenePaths() const { return _archive->ScenePaths(); }

bool Bundle::Contains(std::string_view file) const { return _archive->Contains(file); }
std::optional<std::string> Bundle::Read(std::string_view file) const { return _archive->Read(file); }
std::optional<std::string> Bundle::ReadStart(std::string_view file, std::size_t bytes) const {
  return _archive->ReadStart(file, bytes);
}

}  // namespace engine
