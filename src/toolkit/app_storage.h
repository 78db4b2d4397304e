#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/render/texture.h"
#include "toolkit/app_section.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage {

// JSON texts and pictures in the app data folder, one folder per section. File names may come from the network: one
// that would leave its section's folder is refused.
class AppStorage {
 public:
  // The address that pictures are requested under.
  static inline engine::RunScoped<std::string> CdnDomain;
  static void SetDomain(std::string domain) { CdnDomain = std::move(domain); }

  // A save that fails is logged, returns false and leaves the older file whole.
  static bool SaveJSON(AppSection section, std::string_view fileName, std::string_view json);
  static bool SaveTexture2D(AppSection section, std::string_view fileName, engine::Texture& texture);
  // The same file, encoded and written on a worker from the pixels that the texture has now; then reports to `saved`
  // while `owner` lives.
  static void SaveTexture2DOnWorker(const engine::Tracked& owner, AppSection section, std::string_view fileName,
                                    engine::Texture& texture, std::function<void(bool)> saved);

  static std::optional<std::string> LoadJSON(AppSection section, std::string_view fileName);
  static bool HasJSON(AppSection section, std::string_view fileName);
  // Null when the file is missing or does not decode.
  static std::shared_ptr<engine::Texture> LoadTexture2D(AppSection section, std::string_view fileName);

  // Where LoadTexture2D reads from; nothing for a refused name.
  static std::optional<std::filesystem::path> GetTexturePath(AppSection section, std::string_view fileName);
  // Nothing for a refused name.
  static std::optional<std::filesystem::path> GetPath(AppSection section, std::string_view fileName,
                                                      std::string_view extension);
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage
