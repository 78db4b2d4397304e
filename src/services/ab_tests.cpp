/*
 * Fetches the variants of the active experiments, stores each assignment under its storage key and
 * later reports a success back. One stored status steers both components: Launched after a usable
 * answer, then Success or SuccessFail after the report. The platform switches that Created fills
 * in gate both of them, so neither posts before it has run. Answers arrive later, through
 * OnSuccess and OnFail.
 */
#include "services/ab_tests.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/settings.h"
#include "services/ab_test_records.h"
#include "shelf/shelf_data.h"
#include "toolkit/app_player_prefs.h"
#include "toolkit/web_content_requester.h"

namespace VantoroUtils::VTToolkitUtilities::ABTests {

using namespace engine;
using namespace AppUtils::PlatformUtils;
using namespace AppUtils::Storage;

namespace {

// Stored by name, in the order of ABTestStatus.
constexpr std::string_view kStatusNames[] = {"NotRequested", "Launched", "Success", "Fail", "SuccessFail"};

void StoreStatus(ABTestStatus status) {
  AppPlayerPrefs::SetString(AppSection::ABTest, AppStorageKey::MainABTestStatus, kStatusNames[int(status)]);
}

// With nothing stored, `whenAbsent` is compared instead, so each caller picks the answer for an
// empty store: StatusIs(NotRequested, NotRequested) is then true, StatusIs(SuccessFail, Fail)
// false.
bool StatusIs(ABTestStatus status, ABTestStatus whenAbsent) {
  return AppPlayerPrefs::GetString(AppSection::ABTest, AppStorageKey::MainABTestStatus,
                                   kStatusNames[int(whenAbsent)]) == kStatusNames[int(status)];
}

void Post(const Component& sender, const std::string& url, const Json& body) {
  sender.GetObject().Get<AppUtils::Engine::WebContentRequester>().SendPostRequest(url, body.Dump());
}

}  // namespace

using enum ABTestStatus;

void ABTestRequester::Created() {
  const std::tuple<AppPlatform, const char*, bool> switches[] = {{AppPlatform::Android, "Android", _android},
                                                                 {AppPlatform::IOS, "IOS", _ios},
                                                                 {AppPlatform::Amazon, "Amazon", _amazon}};
  for (const auto& [platform, name, on] : switches) {
    (*_testingPlatforms)[platform] = on;
    log::Info("AB Testing Platforms === [{}]: {}", name, on ? "ON" : "OFF");
  }
  if (!HasTestOnThisPlatform()) return;
  if (_requestTestOnAwake) RequestABTest();
  // SuccessFail is what a failed report leaves behind, so that report is tried again at the next
  // start.
  if (StatusIs(SuccessFail, Fail)) _poster->PostABTestSuccess(_currentABTestType);
}

// Indexing a std::map adds a missing platform as false, so a platform without a switch in Created
// has no test.
bool ABTestRequester::HasTestOnThisPlatform() { return (*_testingPlatforms)[Utils::GetPlatform()]; }
bool ABTestRequester::IsAppPreviouslyInstalled() { return EngineUtils::Shelf::ShelfData::HasShelfHash(); }

void ABTestRequester::RequestABTest() {
  if (!HasTestOnThisPlatform()) return;
  if (_testOnlyNewInstalls && IsAppPreviouslyInstalled()) StoreStatus(Fail);
  // Any other stored status ends the request here, including a Fail stored just above.
  if (!StatusIs(NotRequested, NotRequested)) return;

  ABTestRequest request{Settings::Current().applicationId, Utils::GetPlatformString()};
  for (const ABTestPair& test : _activeTests->_thisAppActiveTests) request.ExperimentKeys.push_back(test.ExperimentKey);
  log::Info("request.BundleId: {} request.Platform: {}", request.BundleId, request.Platform);
  Post(*this, _requestUrl, request.ToJson());
}

void ABTestRequester::OnSuccess(const std::string& response) {
  const auto experiments = ExperimentResponseData::ParseList(response);
  // The status is left alone, so an unreadable answer does not use up the request.
  if (!experiments) return log::Warning("The experiment service's answer is not a list of experiments");
  StoreStatus(experiments->empty() ? Fail : Launched);
  if (experiments->empty()) log::Info("ABTestRequester Response: FAIL Empty Array");

  for (const ExperimentResponseData& experiment : *experiments) {
    // An unknown key skips just this experiment; the others are still stored.
    if (const AppStorageKey type = TestTypeOf(experiment.ExperimentKey); type == AppStorageKey::UnknownExperiment) {
      log::Info("ABTestRequester Response: FAIL UnknownExperiment");
    } else {
      AppPlayerPrefs::SetString(AppSection::ABTest, type, experiment.ToJson().Dump());
      log::Info("ABTestRequester Response: TEST FOR [{}] IS REQUESTED SUCCESSFULLY", ToString(type));
    }
  }
}

// The first pair with the key wins. An experiment without a key matches nothing, because an empty
// optional never equals a string.
AppStorageKey ABTestRequester::TestTypeOf(const std::optional<std::string>& experimentKey) const {
  for (const ABTestPair& test : _activeTests->_thisAppActiveTests) {
    if (test.ExperimentKey == experimentKey) return test.TestType;
  }
  return AppStorageKey::UnknownExperiment;
}

void ABTestRequester::OnFail() {
  log::Info("ABTestRequester OnFail");
  StoreStatus(Fail);
}

void ABTestResultPoster::PostABTestSuccess(AppStorageKey storageKey) {
  if (!ABTestRequester::HasTestOnThisPlatform()) return;
  // After Success or Fail there is nothing to report, so a confirmed goal is not posted twice.
  if (!StatusIs(Launched, Launched) && !StatusIs(SuccessFail, Launched)) return;
  const std::string stored = AppPlayerPrefs::GetString(AppSection::ABTest, storageKey);
  // Reads back what ABTestRequester::OnSuccess stored. ExperimentData has no Target, so the report
  // leaves that member out.
  const auto assignment = ExperimentData::From(Json::Parse(stored).value_or(Json()));
  Post(*this, _successUrl, assignment ? assignment->ToJson() : Json());
}

void ABTestResultPoster::OnSuccess(const std::string& response) {
  const auto answer = SuccessResponseData::Parse(response);
  // A delivered report can still be refused. The status then stays Launched or SuccessFail, and a
  // later call may post again.
  if (!answer || answer->Error.StatusCode != StatusCodeData::SUCCESS) return;
  StoreStatus(Success);
  log::Info("ABTestResultPoster Response: SUCCESS");
}

void ABTestResultPoster::OnFail() {
  log::Info("ABTestResultPoster OnFail");
  StoreStatus(SuccessFail);
}

}  // namespace VantoroUtils::VTToolkitUtilities::ABTests
