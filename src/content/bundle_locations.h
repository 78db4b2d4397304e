#pragma once

#include <filesystem>
#include <string>

// Without a services address this is no web address, so a request for it contacts nothing.
std::string CdnBaseAddress();
// This build's folder on the CDN, ending in "/". The fallbacks serve where the device does not tell.
std::string CdnFolderAddress(const std::string& platform, const std::string& fallbackBuildNumber);
// "android", "amazon" or "ios".
std::string PlatformFolder(const std::string& fallback);

// Holds the bundles that ship with the app, in a folder per platform.
std::filesystem::path StreamingAssetsFolder();
