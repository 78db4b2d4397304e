#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A JSON value, made for documents from outside. Nothing throws: a missing member is null, and a value of the wrong
// type reads as the fallback.
//
//   const Json meta = Json::Parse(text).value_or(Json());
//   for (const Json& app : meta["apps"].Items()) Add(app["title"].AsString(), app["score"].AsInt(-1));
//   const std::string body = Json(Json::Object{{"key", key}, {"tags", Json::Array{"a", "b"}}}).Dump();
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;  // in the order written

  static constexpr std::size_t kMaxBytes = std::size_t{4} << 20;
  static constexpr std::size_t kMaxDepth = 64;

  // Nothing when the text is not JSON, is too long or nests too deeply.
  static std::optional<Json> Parse(std::string_view text, std::size_t maxBytes = kMaxBytes);

  Json() = default;
  Json(bool value) : _value(value) {}
  Json(int value) : _value(std::int64_t{value}) {}
  Json(std::int64_t value) : _value(value) {}
  Json(double value) : _value(value) {}
  Json(const char* value) : _value(std::string(value)) {}
  Json(std::string value) : _value(std::move(value)) {}
  Json(Array items) : _value(std::move(items)) {}
  Json(Object members) : _value(std::move(members)) {}

  bool IsNull() const { return Holds<std::monostate>(); }
  bool IsBool() const { return Holds<bool>(); }
  bool IsNumber() const { return Holds<std::int64_t>() || Holds<double>(); }
  bool IsString() const { return Holds<std::string>(); }
  bool IsArray() const { return Holds<Array>(); }
  bool IsObject() const { return Holds<Object>(); }

  bool AsBool(bool fallback = false) const;
  // A number that the type cannot hold gives the fallback too.
  int AsInt(int fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;
  // As AsString, but a number or a boolean gives its text.
  std::string AsText(std::string_view fallback = {}) const;
  // The items of an array that are strings.
  std::vector<std::string> AsStrings() const;

  const Array& Items() const;
  const Object& Members() const;
  // Of two members with one name, the later counts.
  const Json& operator[](std::string_view name) const;
  const Json& operator[](std::size_t index) const;
  const Json& MemberIgnoringCase(std::string_view name) const;

  // Compact text. Bytes that are not UTF-8 become U+FFFD.
  std::string Dump() const;

 private:
  template <class T>
  bool Holds() const {
    return std::holds_alternative<T>(_value);
  }
  std::optional<double> NumberWithin(double lowest, double highest) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

}  // namespace engine
