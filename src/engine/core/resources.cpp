/*
 * Finds files by path, first in the mounted sources and then in the resource folder, and keeps
 * registered templates and assets in one library. Contains and ReadStart both ask MountWith before
 * IsInFolder, so they agree on which copy of a file counts, and Read and LoadText end up in
 * ReadStart. Prefixes left out hide files of the folder alone, not those of a mount.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>

#include "engine/core/service.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

struct Asset {
  const std::type_info* type;
  std::function<std::shared_ptr<void>()> make;
  std::shared_ptr<void> made;
};

struct Library {
  // The latest first.
  std::vector<Ref<const AssetSource>> mounts;
  std::vector<std::string> leftOut;
  std::map<std::string, Template, std::less<>> templates;
  std::map<std::string, Asset, std::less<>> assets;
};

const AssetSource* MountWith(std::string_view file) {
  for (const auto& source : Service<Library>().mounts) {
    // A source that has been destroyed reads as null and is passed over until the next Mount drops
    // it.
    if (source && source->Contains(file)) return source.Get();
  }
  return nullptr;
}

bool IsInFolder(std::string_view file) {
  // Level descriptions from a bundle name resources too, so a path is not trusted.
  if (file.starts_with('/') || file.find("..") != file.npos || file.find('\0') != file.npos) return false;
  const auto hides = [&](const std::string& prefix) { return file.starts_with(prefix); };
  // With an error code, a path that cannot be examined counts as absent instead of throwing.
  std::error_code ignored;
  return std::ranges::none_of(Service<Library>().leftOut, hides) &&
         is_regular_file(Settings::Current().resourceDir / file, ignored);
}

}  // namespace

bool Resources::Contains(std::string_view file) { return MountWith(file) || IsInFolder(file); }

std::optional<std::string> Resources::Read(std::string_view file) {
  return ReadStart(file, std::numeric_limits<std::size_t>::max());
}

std::optional<std::string> Resources::ReadStart(std::string_view file, std::size_t bytes) {
  if (const AssetSource* source = MountWith(file)) return source->ReadStart(file, bytes);
  if (!IsInFolder(file)) return std::nullopt;
  const std::filesystem::path path = Settings::Current().resourceDir / file;
  std::error_code error;
  const std::uintmax_t size = file_size(path, error);
  if (error) return std::nullopt;
  // A file of 10 bytes gives 4 when `bytes` is 4, and all 10 when Read passes the largest size.
  std::string start(std::size_t(std::min<std::uintmax_t>(size, bytes)), '\0');
  std::ifstream stream(path, std::ios::binary);
  // A file that got shorter since its size was taken fails here, while an empty one gives an empty
  // string.
  if (!stream.read(start.data(), std::streamsize(start.size()))) return std::nullopt;
  return start;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto text = Read(std::string(path) + ".json");
  return text ? text : Read(std::string(path) + ".txt");
}

void Resources::Mount(const AssetSource& source) {
  auto& mounts = Service<Library>().mounts;
  std::erase(mounts, nullptr);
  mounts.insert(mounts.begin(), source);
}

void Resources::LeaveOut(std::string prefix) { Service<Library>().leftOut.push_back(std::move(prefix)); }

void Resources::RegisterTemplate(std::string path, Template build) {
  Service<Library>().templates[std::move(path)] = std::move(build);
}

Object* Resources::Instantiate(std::string_view path, Object* parent) {
  const auto& templates = Service<Library>().templates;
  const auto found = templates.find(path);
  return found == templates.end() ? nullptr : &engine::Instantiate(found->second, parent);
}

void Resources::RegisterAsset(std::string path, const std::type_info& type,
                              std::function<std::shared_ptr<void>()> make) {
  // Registering a path again drops the asset made for it, so the next Load makes a new one.
  Service<Library>().assets[std::move(path)] = {&type, std::move(make)};
}

std::shared_ptr<void> Resources::Load(std::string_view path, const std::type_info& type) {
  auto& assets = Service<Library>().assets;
  const auto found = assets.find(path);
  // The type must be the same, not a base of it, because the public Load casts the untyped pointer
  // without a check.
  if (found == assets.end() || *found->second.type != type) return nullptr;
  Asset& asset = found->second;
  // A maker that returns null is asked again at the next Load.
  if (!asset.made) asset.made = asset.make();
  return asset.made;
}

}  // namespace engine
