#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Small values that outlast the process. Reads come from memory, and a value has reached the operating system by the
// time its setter returns, so there is nothing to save. A key that holds another type reads as the fallback.
class Prefs {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  static const Values& All();
  // First use opens the store anyway. Throws std::runtime_error when the data folder cannot be written, or when another
  // copy of the game is using it.
  static void Open();
};

}  // namespace engine
