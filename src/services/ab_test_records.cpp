/*
 * Translates the A/B test records to and from JSON. Requests are only written, status answers only
 * read, and experiment records go both ways. The parsers return an empty optional when the outer
 * shape is wrong, so callers can tell a bad answer from an empty one. Optional texts travel as
 * JSON null when they are absent.
 */
#include "services/ab_test_records.h"

namespace VantoroUtils::VTToolkitUtilities::ABTests {

using engine::Json;

namespace {

OptionalText Read(const Json& member) { return member.IsNull() ? OptionalText() : member.AsText(); }
Json Write(const OptionalText& text) { return text ? Json(*text) : Json(); }

}  // namespace

Json ABTestRequest::ToJson() const {
  return Json::Object{{"bundle_id", BundleId},
                      {"platform", Platform},
                      {"experiment_key", Json::Array(ExperimentKeys.begin(), ExperimentKeys.end())}};
}

std::optional<ExperimentData> ExperimentData::From(const Json& json) {
  const auto isPlain = [&](const char* name) { return !json[name].IsArray() && !json[name].IsObject(); };
  // The object check comes first, so members are looked up only in an object.
  if (!json.IsObject() || !isPlain("experiment_key") || !isPlain("variant_key")) return std::nullopt;
  return ExperimentData{Read(json["experiment_key"]), Read(json["variant_key"])};
}

Json ExperimentData::ToJson() const {
  return Json::Object{{"experiment_key", Write(ExperimentKey)}, {"variant_key", Write(VariantKey)}};
}

std::optional<std::vector<ExperimentResponseData>> ExperimentResponseData::ParseList(std::string_view text) {
  const Json answer = Json::Parse(text).value_or(Json());
  if (!answer.IsArray()) return std::nullopt;
  std::vector<ExperimentResponseData> experiments;
  for (const Json& item : answer.Items()) {
    const auto experiment = From(item);
    // One unreadable item rejects the whole list, while an empty array gives an empty list.
    if (!experiment) return std::nullopt;
    experiments.push_back({*experiment, Read(item["target"])});
  }
  return experiments;
}

Json ExperimentResponseData::ToJson() const {
  // Calls the base version by name to get the two keys, then adds the target behind them.
  Json::Object members = ExperimentData::ToJson().Members();
  members.emplace_back("target", Write(Target));
  return members;
}

std::optional<SuccessResponseData> SuccessResponseData::Parse(std::string_view text) {
  constexpr int kUnreadable = -1;
  const Json answer = Json::Parse(text).value_or(Json());
  if (!answer["error"].IsObject()) return std::nullopt;
  const Json& code = answer["error"]["code"];
  // A null code counts as success, but the error object around it is required. A code that cannot
  // be read as a number becomes -1.
  return SuccessResponseData{answer["data"].AsText(),
                             {code.IsNull() ? StatusCodeData::SUCCESS : code.AsInt(kUnreadable)}};
}

}  // namespace VantoroUtils::VTToolkitUtilities::ABTests
