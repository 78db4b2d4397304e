/*
 * Builds an archive in memory with libzip. Zip adds entries that merely point at the caller's
 * bytes, zip_close writes them into the buffer source, and ReadAll then copies the buffer out.
 * Fixed dates and the given order of files keep the result repeatable.
 */
#include "site/zip.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace baker {
namespace {

// Day 1 in the low five bits, month 1 above them, years since 1980 on top: 32 + 1 = 33.
constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;

void Require(bool done) {
  if (!done) throw std::runtime_error("the archive cannot be written");
}

void AddEntry(zip_t* archive, const File& file) {
  zip_source_t* source = zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, file.path.c_str(), source, ZIP_FL_ENC_UTF_8);
  // A source belongs to the archive once it is added; if that fails, it must be freed here.
  if (index < 0) zip_source_free(source);
  Require(index >= 0);
  Require(zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0);
  Require(zip_file_set_dostime(archive, index, 0, kFirstOfJanuary1980, 0) == 0);
}

std::string ReadAll(zip_source_t* source) {
  zip_stat_t status;
  Require(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0);
  std::string bytes(status.size, '\0');
  Require(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes));
  zip_source_close(source);
  return bytes;
}

}  // namespace

std::string Zip(const Files& files) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                         zip_discard);
  Require(archive != nullptr);
  zip_source_keep(buffer.get());  // The archive took over the first reference.
  for (const File& file : files) AddEntry(archive.get(), file);
  Require(zip_close(archive.get()) == 0);
  // zip_close has freed the archive, so zip_discard must not run on it as well.
  static_cast<void>(archive.release());
  return ReadAll(buffer.get());
}

}  // namespace baker
