#pragma once

#include <map>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/service.h"
#include "toolkit/app_section.h"
#include "toolkit/platform_utils.h"
#include "toolkit/settings_asset.h"

// Each of the two components needs a WebContentRequester on its object, whose events lead to its OnSuccess and OnFail.
namespace VantoroUtils::VTToolkitUtilities::ABTests {

using AppUtils::PlatformUtils::AppPlatform;
using AppUtils::Storage::AppStorageKey;

enum class ABTestStatus { NotRequested, Launched, Success, Fail, SuccessFail };

struct ABTestPair {
  std::string ExperimentKey;
  // Where its assignment is stored.
  AppStorageKey TestType;
};

struct ActiveABTestList : SettingsAsset {
  std::vector<ABTestPair> _thisAppActiveTests;
};

// Tells the experiment service that an experiment has reached its goal.
class ABTestResultPoster : public engine::Component {
 public:
  std::string _successUrl;

  void PostABTestSuccess(AppStorageKey storageKey);
  void OnSuccess(const std::string& response);
  void OnFail();
};

// Asks the experiment service, once per installation, which variants to use.
class ABTestRequester : public engine::Component {
 public:
  std::string _requestUrl;
  std::shared_ptr<ActiveABTestList> _activeTests;
  bool _requestTestOnAwake = true;
  bool _testOnlyNewInstalls = true;
  // The experiment whose success is posted again after a failed report.
  AppStorageKey _currentABTestType{};
  engine::Ref<ABTestResultPoster> _poster;
  bool _android = true, _ios = true, _amazon = true;

  static bool HasTestOnThisPlatform();
  void RequestABTest();
  void OnSuccess(const std::string& response);
  void OnFail();

 protected:
  void Created() override;

 private:
  static bool IsAppPreviouslyInstalled();
  AppStorageKey TestTypeOf(const std::optional<std::string>& experimentKey) const;

  static inline engine::RunScoped<std::map<AppPlatform, bool>> _testingPlatforms;
};

}  // namespace VantoroUtils::VTToolkitUtilities::ABTests
