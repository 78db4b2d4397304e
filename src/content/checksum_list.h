#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/web_request.h"

inline constexpr const char* kChecksumFileName = "checksum.json";

struct ChecksumEntry {
  std::string name;
  std::string crc;
};

using ChecksumList = std::vector<ChecksumEntry>;

// Takes any bytes. Nothing unless they are an array of named entries.
std::optional<ChecksumList> ReadChecksumList(std::string_view text);

// Gives the scene name that a listed file stands for.
using BundleStem = std::string (*)(std::string fileName);

// Drops from the cache every bundle whose checksum in `answer` differs from the one at `storedList`, and then stores
// the new list there. An answer that is no checksum list changes nothing.
void ApplyChecksumList(const engine::WebRequest& answer, const std::filesystem::path& storedList, BundleStem stemOf);
