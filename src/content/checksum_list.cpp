/*
 * Compares a freshly fetched checksum list with the stored one and clears cached bundles whose
 * checksum has changed. Both texts go through the same reader, which rejects a list as a whole if
 * one entry has no name. Without a readable stored list nothing is cleared, and the new text is
 * simply stored as the base for the next comparison.
 */
#include "content/checksum_list.h"

#include <algorithm>

#include "content/bundle_names.h"
#include "engine/bundle/bundle_cache.h"
#include "engine/core/log.h"
#include "engine/store/files.h"
#include "engine/store/json.h"

using namespace engine;

namespace {

void ClearChangedBundles(const ChecksumList& before, const ChecksumList& now, BundleStem stemOf) {
  for (const ChecksumEntry& old : before) {
    const auto current = std::ranges::find(now, old.name, &ChecksumEntry::name);
    // A bundle that the new list no longer names keeps its cache, and so does a listed file
    // without "bundle" in its name.
    if (current == now.end() || current->crc == old.crc || old.name.find("bundle") == std::string::npos) continue;
    const std::string stem = stemOf(old.name);
    log::Info("deleting bundle: {}", stem);
    BundleCache::ClearAllVersions(CacheNameOf(stem));
  }
}

}  // namespace

std::optional<ChecksumList> ReadChecksumList(std::string_view text) {
  const auto json = Json::Parse(text);
  if (!json || !json->IsArray()) return std::nullopt;
  ChecksumList list;
  for (const Json& item : json->Items()) {
    const Json& name = item.MemberIgnoringCase("name");
    if (!name.IsString()) return std::nullopt;
    list.push_back({name.AsString(), item.MemberIgnoringCase("crc").AsText()});
  }
  return list;
}

void ApplyChecksumList(const WebRequest& answer, const std::filesystem::path& storedList, BundleStem stemOf) {
  if (answer.Text().empty()) return;
  log::Info("engineWebRequest.downloadHandler.text: {}", answer.Text());
  const auto now = ReadChecksumList(answer.Text());
  if (!answer.Succeeded() || !now) return;
  // Clearing comes first: were the app killed in between, the next start would still see the change.
  if (const auto before = ReadChecksumList(files::Read(storedList).value_or("")))
    ClearChangedBundles(*before, *now, stemOf);
  // The text is stored as received, so the next call parses the same bytes.
  files::Write(storedList, answer.Text());
}
