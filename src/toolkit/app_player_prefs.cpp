/*
 * Stores strings and floats under composed names. Each call first builds its name with GetKey, so
 * a reader finds a value only with the same section, key and `isDebug` setting that it was written
 * with. Plain reads and writes pass their value through Logged on the way.
 */
#include "toolkit/app_player_prefs.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/store/prefs.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage {
namespace {

// Hands the value back unchanged, so a call can be logged in the middle of an expression; a setter
// therefore logs before it stores.
template <class T>
T Logged(std::string_view access, const std::string& key, T value) {
  log::Info("AppPlayerPrefs =[{}]= Key: {} value: {}", access, key, value);
  return value;
}

}  // namespace

void AppPlayerPrefs::SetString(AppSection section, AppStorageKey key, std::string_view value) {
  const std::string name = GetKey(section, key);
  Prefs::SetString(name, Logged("SetString", name, value));
}

void AppPlayerPrefs::SetFloat(AppSection section, AppStorageKey key, float value) {
  const std::string name = GetKey(section, key);
  Prefs::SetFloat(name, Logged("SetFloat", name, value));
}

std::string AppPlayerPrefs::GetString(AppSection section, AppStorageKey key, std::string_view defaultValue) {
  const std::string name = GetKey(section, key);
  return Logged("GetString", name, Prefs::GetString(name, defaultValue));
}

float AppPlayerPrefs::GetFloat(AppSection section, AppStorageKey key, float defaultValue) {
  const std::string name = GetKey(section, key);
  return Logged("GetFloat", name, Prefs::GetFloat(name, defaultValue));
}

void AppPlayerPrefs::AddString(AppSection section, AppStorageKey key, std::string_view partValue,
                               std::string_view defaultValue) {
  const std::string name = GetKey(section, key);
  // The comma ends each part, so adding "a" and then "b" to nothing gives "a,b,".
  Prefs::SetString(name, fmt::format("{}{},", Prefs::GetString(name, defaultValue), partValue));
}

std::string AppPlayerPrefs::GetKey(AppSection section, AppStorageKey key) {
  std::string product = Settings::Current().productName;
  std::erase(product, ' ');
  // Without `isDebug` the last brackets stay but are empty, as in "-[Core]-[Data]-[]", which lets
  // values outlive a change of version.
  const std::string version = *isDebug ? Settings::Current().version : "";
  return fmt::format("Vantoro-[{}]-[{}]-[{}]-[{}]", product, ToString(section), ToString(key), version);
}

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage
