/*
 * Maps a section and a file name to a path in the app data folder, and reads or writes JSON and
 * PNG files there. Saves, loads and lookups alike get their path from GetPath, so what is saved
 * under a name is found under it again. A refused name comes back as an empty optional, which each
 * caller turns into its own failure result.
 */
#include "toolkit/app_storage.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/workers.h"
#include "engine/store/files.h"
#include "toolkit/actions_utils.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage {
namespace {

constexpr std::string_view kJson = ".json";
constexpr std::string_view kPng = ".png";

// Takes the optional path as it comes from GetPath, so a refused name and a failed write both end
// in false.
bool Save(std::string_view kind, const std::optional<files::Path>& path, std::string_view bytes) {
  if (!path || !files::Write(*path, bytes)) return false;
  log::Info("{} file created at: {}", kind, path->string());
  return true;
}

}  // namespace

bool AppStorage::SaveJSON(AppSection section, std::string_view fileName, std::string_view json) {
  return Save("Json", GetPath(section, fileName, kJson), json);
}

bool AppStorage::SaveTexture2D(AppSection section, std::string_view fileName, Texture& texture) {
  return Save("PNG", GetPath(section, fileName, kPng), texture.Pixels().EncodePng());
}

void AppStorage::SaveTexture2DOnWorker(const Tracked& owner, AppSection section, std::string_view fileName,
                                       Texture& texture, std::function<void(bool)> saved) {
  const auto path = GetTexturePath(section, fileName);
  // Shared by the two lambdas below: the worker sets it, and the report reads it once the work is
  // done. It stays false for a refused path, for which nothing is encoded.
  const auto stored = std::make_shared<bool>(false);
  // Pixels of its own, since the texture is on screen meanwhile and may be edited, or have its pixels freed. Shared
  // rather than copied here, which for a large picture would hold up the frame.
  auto pixels = texture.Snapshot();
  RunOnWorker([path, stored, pixels] { *stored = path && files::Write(*path, pixels->EncodePng()); },
              {owner, [path, stored, saved = std::move(saved)] {
                 if (*stored) log::Info("PNG file created at: {}", path->string());
                 saved(*stored);
               }});
}

std::optional<std::string> AppStorage::LoadJSON(AppSection section, std::string_view fileName) {
  const auto path = GetPath(section, fileName, kJson);
  if (!path) return std::nullopt;
  auto text = files::Read(*path);
  // Only a file that can't be read is logged here, since GetPath has already logged a refused
  // name.
  if (!text) log::Error("NO such a file: {}", path->string());
  return text;
}

bool AppStorage::HasJSON(AppSection section, std::string_view fileName) {
  const auto path = GetPath(section, fileName, kJson);
  // With an error code, exists() returns false when the lookup fails, where the other overload
  // would throw.
  std::error_code ignored;
  return path && exists(*path, ignored);
}

std::shared_ptr<Texture> AppStorage::LoadTexture2D(AppSection section, std::string_view fileName) {
  const auto path = GetTexturePath(section, fileName);
  const auto texture = path ? EngineUtils::ActionsUtils::LoadPNG(*path) : nullptr;
  // Named as asked for, not as the file is written.
  if (texture) texture->name = fileName;
  return texture;
}

std::optional<files::Path> AppStorage::GetTexturePath(AppSection section, std::string_view fileName) {
  return GetPath(section, fileName, kPng);
}

std::optional<files::Path> AppStorage::GetPath(AppSection section, std::string_view fileName,
                                               std::string_view extension) {
  // "Hero" in Gameplay becomes "gameplay/hero.png", so names that differ only in ASCII case share
  // one file. The check comes after the extension is added and so judges the very name that goes
  // into the path.
  const std::string file = AsciiLower(fileName).append(extension);
  if (files::IsPlainName(file)) return files::AppDataFolder() / AsciiLower(ToString(section)) / file;
  log::Error("Refused the file name \"{}\"", fileName);
  return std::nullopt;
}

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage
