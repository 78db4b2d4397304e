#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);

// Both make missing folders, and replace `path` in one step.
void WriteFile(const Path& path, std::string_view bytes);
void LinkFile(const Path& path, const Path& original);

// The files at any depth under `folder`, relative to it and sorted, without hidden ones. A missing folder has none.
std::vector<std::string> ListFiles(const Path& folder);

std::vector<std::string> Split(const std::string& text, char separator);

// SHA-256, in hexadecimal.
std::string Hash(std::string_view bytes);

}  // namespace baker
