#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "engine/store/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The database behind Prefs. When the disk refuses a write, that is logged, the value holds in memory, and the key
// waits to be written again. A waiting key is always written with its latest value, or deleted if that is its latest
// state, so an older value can never overtake a newer one.
class PreferenceStore {
 public:
  // Sets a damaged file aside and starts empty. Throws std::runtime_error when the file cannot be written at all.
  explicit PreferenceStore(const std::filesystem::path& file);

  const Prefs::Values& Values() const { return _values; }
  void Set(std::string_view key, Prefs::Value value);
  void Delete(std::string_view key);

  // Tries again to write every key that is waiting; a key that fails again keeps waiting, without a second log line.
  void WriteWaiting();
  bool AnyWaiting() const { return !_waiting.empty(); }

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
  int Store(const std::string& key);
  int Execute(const Statement& statement, std::string_view key);

  void Close();
  void Write(const std::string& key);

  std::unique_ptr<sqlite3, Closer> _database;
  Statement _set;
  Statement _delete;
  Prefs::Values _values;
  std::set<std::string, std::less<>> _waiting;  // the keys whose state in memory the file does not hold yet
};

}  // namespace engine
