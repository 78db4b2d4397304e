#include "engine/store/prefs.h"

#include "engine/core/service.h"
#include "engine/core/settings.h"
#include "engine/store/preference_store.h"

namespace engine {
namespace {

struct RunPreferences : PreferenceStore {
  RunPreferences() : PreferenceStore(Settings::Current().dataDir / "preferences.db") {}
};

PreferenceStore& Database() { return Service<RunPreferences>(); }

template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = Prefs::All().find(key);
  const T* value = found == Prefs::All().end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) { Database().Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Database().Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Database().Set(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) { return All().contains(key); }
void Prefs::DeleteKey(std::string_view key) { Database().Delete(key); }

const Prefs::Values& Prefs::All() { return Database().Values(); }
void Prefs::Open() { Database(); }

}  // namespace engine
