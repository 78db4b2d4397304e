#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/store/json.h"

// What passes between the app and the experiment service.
namespace VantoroUtils::VTToolkitUtilities::ABTests {

// A member that the service left out stays null when the record is written again.
using OptionalText = std::optional<std::string>;

struct ABTestRequest {
  std::string BundleId;
  std::string Platform;
  std::vector<std::string> ExperimentKeys;

  engine::Json ToJson() const;
};

struct ExperimentData {
  OptionalText ExperimentKey;
  OptionalText VariantKey;

  static std::optional<ExperimentData> From(const engine::Json& json);
  engine::Json ToJson() const;
};

struct ExperimentResponseData : ExperimentData {
  OptionalText Target;

  // None unless the text is an array of such records.
  static std::optional<std::vector<ExperimentResponseData>> ParseList(std::string_view text);
  engine::Json ToJson() const;
};

struct StatusCodeData {
  static constexpr int SUCCESS = 0;
  int StatusCode = SUCCESS;
};

struct SuccessResponseData {
  std::string SuccessData;
  StatusCodeData Error;

  // None unless the text is an object with an "error" record.
  static std::optional<SuccessResponseData> Parse(std::string_view text);
};

struct ABTestData {};

}  // namespace VantoroUtils::VTToolkitUtilities::ABTests
