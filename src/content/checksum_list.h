#pragma once

#include <filesystem>
#include <string>

#include "engine/net/web_request.h"

inline constexpr const char* kChecksumFileName = "checksum.json";

struct ChecksumEntry {
  std::string name;
  std::string crc;
};

// Gives the scene name that a listed file stands for.
using BundleStem = std::string (*)(std::string fileName);

// Drops from the cache every bundle whose checksum in `answer` differs from the one at `storedList`, and then stores
// the new list there. An answer that is no checksum list changes nothing.
void ApplyChecksumList(const engine::WebRequest& answer, const std::filesystem::path& storedList, BundleStem stemOf);
