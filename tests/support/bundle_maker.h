#pragma once

#include <string>
#include <utility>
#include <vector>

using ZipEntries = std::vector<std::pair<std::string, std::string>>;  // name and bytes

// The bytes of a ZIP with exactly these entries, however ill-named. Long entries are deflated.
std::string MakeZip(const ZipEntries& entries);

// The entries of a ZIP, in their order.
ZipEntries ReadZip(const std::string& bytes);

// The bytes of a bundle with one scene.
std::string MakeBundle(const std::string& name, const std::string& scenePath, ZipEntries resources = {});
