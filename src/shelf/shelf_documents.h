#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The shelf service's documents and their readers, which take any bytes and need no running engine.
namespace EngineUtils::Shelf {

struct MetaJson {
  std::string md5;
  // The address that the pictures lie under.
  std::string root;
  // The address of the content document.
  std::string data;
};

struct ShelfItemInfo {
  std::string bundleId;
  std::string title;
  std::string description;
  std::string featured_title;
  std::string featured_description;
  // File names, under the content root and in the shelf folder alike.
  std::string icon;
  std::string banner;
  // The store page.
  std::string url;
  int serverDefinedScore = 0;
  int score = -1;
  // Empty means everywhere.
  std::vector<std::string> countries;

  // The file that the main menu's button shows for this app.
  std::string ButtonIcon() const { return bundleId + "-icon.png"; }
};

struct ContentJson {
  // Each app costs pictures, preferences and a card, so a runaway document is cut short.
  static constexpr size_t kMaxApps = 100;
  static constexpr size_t kMaxTextBytes = 1000;

  std::string badge;
  std::vector<ShelfItemInfo> apps;
};

// Every file name in the result is safe to join to a folder.
template <class T>
std::optional<T> ParseJson(std::string_view json);
// Nothing unless it has a hash, two web addresses, and a plain file name at the end of `data`.
template <>
std::optional<MetaJson> ParseJson(std::string_view json);
// Nothing unless it is a JSON object. An app with an unsafe name is left out, and an unsafe badge name reads as empty.
template <>
std::optional<ContentJson> ParseJson(std::string_view json);

// Empty when the address ends with a slash.
std::string GetFileNameFromUrl(std::string_view url);

}  // namespace EngineUtils::Shelf
