/*
 * Turns the service's JSON into MetaJson and ContentJson, and checks the file names that the fetch
 * will join to the cache folder. A meta document is accepted or refused as a whole, whereas a
 * content document loses only the apps that fail the check.
 */
#include "shelf/shelf_documents.h"

#include "engine/core/strings.h"
#include "engine/device/url.h"
#include "engine/store/files.h"
#include "engine/store/json.h"

namespace EngineUtils::Shelf {

using namespace engine;

namespace {

// The limit is in bytes, and the cut falls between characters, so a multi-byte letter is not
// split.
std::string ReadShownText(const Json& value) {
  return CutBetweenCharacters(value.AsString(), ContentJson::kMaxTextBytes);
}

ShelfItemInfo ReadApp(const Json& app) {
  return {
      .bundleId = app["bundleId"].AsString(),
      .title = ReadShownText(app["title"]),
      .description = ReadShownText(app["description"]),
      .featured_title = app["featured_title"].AsString(),
      .featured_description = app["featured_description"].AsString(),
      .icon = app["icon"].AsString(),
      .banner = app["banner"].AsString(),
      .url = app["url"].AsString(),
      .serverDefinedScore = app["serverDefinedScore"].AsInt(),
      .score = app["score"].AsInt(ShelfItemInfo().score),
      .countries = app["countries"].AsStrings(),
  };
}

// The button icon's name is built from bundleId, so this check covers the id as well.
bool HasPlainNames(const ShelfItemInfo& app) {
  return files::IsPlainName(app.icon) && files::IsPlainName(app.banner) && files::IsPlainName(app.ButtonIcon());
}

}  // namespace

template <>
std::optional<MetaJson> ParseJson(std::string_view json) {
  // Text that is not JSON becomes an empty value, and is refused below for its empty hash.
  const Json document = Json::Parse(json).value_or(Json());
  const MetaJson meta{document["md5"].AsString(), document["root"].AsString(), document["data"].AsString()};
  if (meta.md5.empty() || !IsWebAddress(meta.root) || !IsWebAddress(meta.data)) return std::nullopt;
  // The last part of this address becomes the name of the cached content file.
  if (!files::IsPlainName(GetFileNameFromUrl(meta.data))) return std::nullopt;
  return meta;
}

template <>
std::optional<ContentJson> ParseJson(std::string_view json) {
  const Json document = Json::Parse(json).value_or(Json());
  if (!document.IsObject()) return std::nullopt;
  ContentJson content;
  // A refused badge name stays empty, and DownloadAppContents then skips the badge.
  if (const std::string badge = document["badge"].AsString(); files::IsPlainName(badge)) content.badge = badge;
  for (const Json& entry : document["apps"].Items()) {
    // Counts accepted apps, so refused entries don't use up the limit of 100.
    if (content.apps.size() == ContentJson::kMaxApps) break;
    if (ShelfItemInfo app = ReadApp(entry); HasPlainNames(app)) content.apps.push_back(std::move(app));
  }
  return content;
}

std::string GetFileNameFromUrl(std::string_view url) { return LastSegment(url); }

}  // namespace EngineUtils::Shelf
