/*
 * Packs and unpacks ZIPs in memory with libzip, so that no file is needed on the way. MakeBundle
 * adds a manifest to the resources and leaves the packing to MakeZip.
 */
#include "support/bundle_maker.h"

#include <zip.h>

#include "engine/store/json.h"

std::string MakeZip(const ZipEntries& entries) {
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  // zip_close gives up the archive's hold on the source; this second one keeps the finished bytes
  // readable until zip_source_free.
  zip_source_keep(memory);
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    const auto index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(archive, index, ZIP_CM_DEFAULT, 1);
  }
  zip_close(archive);

  zip_stat_t written;
  zip_source_stat(memory, &written);
  std::string bytes(written.size, '\0');
  zip_source_open(memory);
  zip_source_read(memory, bytes.data(), bytes.size());
  zip_source_free(memory);
  return bytes;
}

ZipEntries ReadZip(const std::string& bytes) {
  zip_source_t* memory = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip_t* archive = zip_open_from_source(memory, ZIP_RDONLY, nullptr);
  ZipEntries entries;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
    zip_stat_t entry;
    zip_stat_index(archive, index, 0, &entry);
    std::string content(entry.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    zip_fread(file, content.data(), content.size());
    zip_fclose(file);
    // The name belongs to the archive and is copied here, before zip_discard frees it.
    entries.emplace_back(entry.name, std::move(content));
  }
  zip_discard(archive);
  return entries;
}

std::string MakeBundle(const std::string& name, const std::string& scenePath, ZipEntries resources) {
  using engine::Json;
  resources.emplace_back("bundle.json", Json(Json::Object{{"name", name}, {"scenes", Json::Array{scenePath}}}).Dump());
  return MakeZip(resources);
}
