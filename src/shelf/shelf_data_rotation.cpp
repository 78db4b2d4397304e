// The order of the shelf. An app that was opened, or was shown first and ignored, sinks, and the others rise.

#include <algorithm>

#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/store/prefs.h"
#include "shelf/shelf_data.h"

namespace EngineUtils::Shelf {

using namespace engine;
using App = ShelfData::App;
using Apps = ShelfData::Apps;

namespace {

// The two chains lie far apart so that installed apps rank below the others. The first apps
// without a stored score get 995 and 990 in one chain, -10004 and -10009 in the other.
constexpr int kNotInstalledChainStart = 1000;
constexpr int kInstalledChainStart = -9999;
constexpr int kFirstResetScore = 100;
constexpr int kScoreStep = 5;
constexpr int kOpeningWeight = 3;
constexpr std::string_view kStoreCountry = "us";

std::string ScoreKey(const App& app) { return ShelfData::keyScorePrefix + app->bundleId; }

// Writes the shared record and the preference together. The next rotation reads the score back
// from the preferences, so a change to the record alone would be lost.
void StoreScore(const App& app, int score) {
  app->score = score;
  Prefs::SetInt(ScoreKey(app), score);
}

// Compares pointers, not ids, which works because the lists share their records.
bool WasFoundNotInstalled(const App& app) {
  return std::ranges::find(*ShelfData::notInstalledApps, app) != ShelfData::notInstalledApps->end();
}

// True when the app was installed or removed since the last rotation.
bool RecordInstallState(const App& app) {
  const std::string key = "app_" + app->bundleId;
  const bool installed = !WasFoundNotInstalled(app);
  const int state = installed ? ShelfData::APP_INSTALLED : ShelfData::APP_NOT_INSTALLED;
  const int opposite = installed ? ShelfData::APP_NOT_INSTALLED : ShelfData::APP_INSTALLED;
  // The current state is the default, so an app seen for the first time does not count as changed.
  // If 0 is stored and the app is now installed, state is 1, opposite is 0, and the change is
  // reported.
  const bool changed = Prefs::GetInt(key, state) == opposite;
  if (changed || !Prefs::HasKey(key)) Prefs::SetInt(key, state);
  return changed;
}

// True when it has reset the scores, which changes the order.
bool RunInstallStatePass() {
  // Starts from the full list, which brings back apps that the last rotation filtered out.
  ShelfData::apps = ShelfData::SortAppsByScore(*ShelfData::cloneApps);
  ShelfData::notInstalledApps = *ShelfData::apps;
  std::erase_if(*ShelfData::notInstalledApps, [](const App& app) { return IsInstalled(*app); });
  // Counts instead of stopping at the first hit, because RecordInstallState must store the state
  // of every app. It reads notInstalledApps, which therefore has to be filled first.
  const bool changed = std::ranges::count_if(*ShelfData::apps, RecordInstallState) > 0;
  if (changed) ShelfData::ResetScores();
  return changed;
}

// An app without a stored score comes one step below the last of its kind.
Apps ScoreOtherApps() {
  int nextNotInstalled = kNotInstalledChainStart;
  int nextInstalled = kInstalledChainStart;
  Apps scored;
  for (const App& app : *ShelfData::apps) {
    if (app->bundleId == Settings::Current().applicationId) continue;
    const bool installed = IsInstalled(*app);
    int& chain = installed ? nextInstalled : nextNotInstalled;
    if (!Prefs::HasKey(ScoreKey(app))) Prefs::SetInt(ScoreKey(app), chain - kScoreStep);
    // The chain continues from this app's score, stored or new: after a stored 40, the next
    // unscored app of the same kind gets 35.
    chain = app->score = Prefs::GetInt(ScoreKey(app));
    // Apps not installed go in at the front, in reverse. SortAppsByScore reverses ties, so equal
    // scores among them end up in their earlier order.
    scored.insert(installed ? scored.end() : scored.begin(), app);
  }
  return scored;
}

// An app without countries is offered everywhere; otherwise a listed "US" matches after lowering.
bool IsOnOffer(const App& app) {
  const auto matches = [](const std::string& country) {
    return kStoreCountry.find(AsciiLower(country)) != std::string_view::npos;
  };
  return app->countries.empty() || std::ranges::any_of(app->countries, matches);
}

// How many steps an app sinks: as many as its rivals rise together.
int StepsDown() { return ShelfData::notInstalledApps->empty() ? 1 : int(ShelfData::notInstalledApps->size()) - 1; }

}  // namespace

// The pass repeats after a reset so that the order follows the new scores. By then the changed
// states are recorded, so it normally runs at most twice.
Apps ShelfData::ShelfRotationLogic() {
  while (RunInstallStatePass()) continue;
  apps = SortAppsByScore(ScoreOtherApps());
  apps = FilterAppsByStoreLocale();
  return *apps;
}

// Drops the stored scores and gives the records 100, 95, 90 and so on in document order. These
// only set the order: ScoreOtherApps then stores new scores from its chains.
void ShelfData::ResetScores() {
  for (const App& app : *apps) Prefs::DeleteKey(ScoreKey(app));
  int score = kFirstResetScore;
  for (const App& listed : *cloneApps) {
    const auto shown = std::ranges::find(*apps, listed->bundleId, &ShelfItemInfo::bundleId);
    if (shown != apps->end()) (*shown)->score = score;
    // Counts down even for an app that is not in `apps`, so a score depends only on the place in
    // the document.
    score -= kScoreStep;
  }
}

Apps ShelfData::SortAppsByScore(Apps shelfItemInfos) {
  // Scores 5, 7, 5 for A, B, C sort to A, C, B and are reversed to B, C, A.
  std::ranges::stable_sort(shelfItemInfos, {}, &ShelfItemInfo::score);
  std::ranges::reverse(shelfItemInfos);
  return shelfItemInfos;
}

Apps ShelfData::FilterAppsByStoreLocale() {
  Apps offered;
  std::ranges::copy_if(*apps, std::back_inserter(offered), IsOnOffer);
  return offered;
}

void ShelfData::OnNotInstalledAppHasOpened(const std::string& bundleId) {
  hasOpenedTheMarket = true;
  for (const App& app : *apps) {
    // With four apps not installed StepsDown() is 3, so the opened app loses 9 and each other app
    // gains 3.
    StoreScore(app, app->score + kOpeningWeight * (app->bundleId == bundleId ? -StepsDown() : 1));
  }
}

void ShelfData::OnCloseForParents(const std::string& bundleId) {
  // An opening has already moved the scores, so this close only clears the flag.
  if (std::exchange(*hasOpenedTheMarket, false)) return;
  for (const App& app : *apps) {
    if (app->bundleId == bundleId) {
      // With four apps not installed, the one at the top loses 3 and the other three gain 1 each.
      // Other installed apps keep their score.
      StoreScore(app, app->score - StepsDown());
    } else if (WasFoundNotInstalled(app)) {
      StoreScore(app, app->score + 1);
    }
  }
}

}  // namespace EngineUtils::Shelf
