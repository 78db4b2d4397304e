#pragma once

#include <filesystem>
#include <memory>

#include "engine/store/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The database behind Prefs. When the disk refuses a write, that is logged and the value holds for this run.
class PreferenceStore {
 public:
  // Sets a damaged file aside and starts empty. Throws std::runtime_error when the file cannot be written at all.
  explicit PreferenceStore(const std::filesystem::path& file);

  const Prefs::Values& Values() const { return _values; }
  void Set(std::string_view key, Prefs::Value value);
  void Delete(std::string_view key);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  // These return an SQLite result code.
  int Open(const std::filesystem::path& file);
  int Prepare(const char* sql, Statement& statement);
  int Load();

  void Close();
  void Run(const Statement& statement, std::string_view key);

  std::unique_ptr<sqlite3, Closer> _database;
  Statement _set;
  Statement _delete;
  Prefs::Values _values;
  bool _anyWriteFailed = false;  // from then on, memory no longer tells what the file holds
};

}  // namespace engine
