/*
 * Reads values out of a Json without throwing. Accessors check the held type first and give the
 * caller's fallback, or a shared empty value, when it does not match. Because a failed lookup is
 * itself a null Json, lookups can be chained and only the last result needs a fallback.
 */
#include "engine/store/json.h"

#include <strings.h>

#include <algorithm>
#include <cfloat>
#include <climits>

namespace engine {
namespace {

template <class T>
const T& Empty() {
  // Static because the accessors return references, and one to a local would dangle.
  static const T empty;
  return empty;
}

template <class Predicate>
const Json& LastMember(const Json::Object& members, Predicate matches) {
  // Searched from the back, so that a name written twice gives its later value.
  const auto found =
      std::find_if(members.rbegin(), members.rend(), [&](auto& member) { return matches(member.first); });
  return found == members.rend() ? Empty<Json>() : found->second;
}

}  // namespace

bool Json::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(_value) : fallback; }

// A fraction is cut toward zero, so 2.9 gives 2, while 3000000000 is out of range and gives the
// fallback.
int Json::AsInt(int fallback) const { return static_cast<int>(NumberWithin(INT_MIN, INT_MAX).value_or(fallback)); }

float Json::AsFloat(float fallback) const {
  return static_cast<float>(NumberWithin(-FLT_MAX, FLT_MAX).value_or(fallback));
}

std::optional<double> Json::NumberWithin(double lowest, double highest) const {
  if (!IsNumber()) return std::nullopt;
  const double number =
      Holds<double>() ? std::get<double>(_value) : static_cast<double>(std::get<std::int64_t>(_value));
  // NaN fails both comparisons and so counts as out of range.
  return number >= lowest && number <= highest ? std::optional(number) : std::nullopt;
}

std::string Json::AsString(std::string_view fallback) const {
  return IsString() ? std::get<std::string>(_value) : std::string(fallback);
}

std::string Json::AsText(std::string_view fallback) const {
  return IsNumber() || IsBool() ? Dump() : AsString(fallback);
}

std::vector<std::string> Json::AsStrings() const {
  std::vector<std::string> strings;
  for (const Json& item : Items()) {
    if (item.IsString()) strings.push_back(item.AsString());
  }
  return strings;
}

const Json::Array& Json::Items() const { return IsArray() ? std::get<Array>(_value) : Empty<Array>(); }

const Json::Object& Json::Members() const { return IsObject() ? std::get<Object>(_value) : Empty<Object>(); }

const Json& Json::operator[](std::string_view name) const {
  return LastMember(Members(), [&](const std::string& key) { return key == name; });
}

const Json& Json::operator[](std::size_t index) const {
  return index < Items().size() ? Items()[index] : Empty<Json>();
}

const Json& Json::MemberIgnoringCase(std::string_view name) const {
  return LastMember(Members(), [&](const std::string& key) {
    // The sizes must match first: strncasecmp stops after the length of name and would accept a
    // longer key that merely starts with it.
    return key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0;
  });
}

}  // namespace engine
