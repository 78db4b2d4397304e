#include "engine/store/prefs.h"

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/store/folder_claim.h"
#include "engine/store/preference_store.h"

namespace engine {
namespace {

// How long a value that the disk refused waits, at most, before it is tried again without a newer write.
constexpr double kRetrySeconds = 5;

// The store of this run, which also tries again the values that the disk refused: now and then, when the app goes to
// the background, where it may be killed without warning, and when it quits.
struct RunPreferences : PreferenceStore, System {
  RunPreferences() : PreferenceStore(ClaimedDataFolder() / "preferences.db") {}
  ~RunPreferences() override { WriteWaiting(); }

  // The wait starts over while nothing waits, so that a value refused just now is not tried again at once.
  void Run(Phase phase) override {
    if (phase != Phase::EndOfFrame || (AnyWaiting() && Time::RealNow() < _nextTry)) return;
    _nextTry = Time::RealNow() + kRetrySeconds;
    if (AnyWaiting()) WriteWaiting();
  }
  void ApplicationPaused(bool paused) override {
    if (paused) WriteWaiting();
  }

 private:
  double _nextTry = 0;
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
