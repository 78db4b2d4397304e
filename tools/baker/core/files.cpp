/*
 * File helpers of the baker, which report failure by throwing. Writes and links appear under their
 * final name only once complete, so an interrupted bake leaves no half-written output there.
 */
#include "core/files.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/store/atomic_file.h"

namespace baker {
namespace fs = std::filesystem;
namespace {

// A link cannot be written through an AtomicFile, so it is made under a name of its own.
Path TemporaryBeside(const Path& path) {
  const Path folder = fs::absolute(path).parent_path();
  fs::create_directories(folder);
  // The same folder keeps the later rename within one filesystem, the thread id keeps parallel
  // jobs apart, and the leading dot hides leftovers from ListFiles. Thread 812 linking "tap.ogg"
  // uses ".tap.ogg.812".
  return folder / ("." + path.filename().string() + "." + std::to_string(gettid()));
}

}  // namespace

std::string ReadFile(const Path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const Path& path, std::string_view bytes) {
  engine::AtomicFile file(path);
  if (!file.Append(bytes) || !file.Commit()) throw std::runtime_error(file.Error());
}

void LinkFile(const Path& path, const Path& original) {
  const Path temporary = TemporaryBeside(path);
  std::error_code unsupported;
  fs::create_hard_link(original, temporary, unsupported);
  // Any failure to link, whatever its cause, falls back to a copy.
  if (unsupported) fs::copy_file(original, temporary, fs::copy_options::overwrite_existing);
  fs::rename(temporary, path);
}

std::vector<std::string> ListFiles(const Path& folder) {
  std::vector<std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Looks at the file's own name only, so a plain name inside a hidden folder is still listed.
    const bool hidden = entry.path().filename().string().starts_with('.');
    if (entry.is_regular_file() && !hidden) files.push_back(entry.path().lexically_relative(folder));
  }
  std::ranges::sort(files);
  return files;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> fields;
  std::istringstream stream(text);
  // A separator at the end adds no empty field: "a\nb\n" gives "a" and "b", while "a\n\nb" keeps
  // the empty one between them.
  for (std::string field; std::getline(stream, field, separator);) fields.push_back(field);
  return fields;
}

std::string Hash(std::string_view bytes) {
  gchar* digits =
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string hash = digits;
  g_free(digits);
  return hash;
}

}  // namespace baker
