/*
 * Keeps the preferences in memory and writes each change through to a SQLite table. The
 * constructor opens the database, prepares the two writing statements and loads the rows into
 * _values; a damaged file is set aside and a new one begun. Set and Delete change _values first
 * and then call Write, where Store makes the row match _values. A key whose write failed stays in
 * _waiting and is tried again at the next write.
 */
#include "engine/store/preference_store.h"

#include <sqlite3.h>

#include <fmt/ranges.h>

#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/store/disk_faults.h"
#include "engine/store/files.h"

namespace engine {
namespace {

// With a write-ahead log at this level a commit is one append: safe from a kill, and it never waits for the disk.
constexpr const char* kSetUp = R"(
  PRAGMA busy_timeout = 250;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
)";

// SQLITE_ERROR is a database whose table is not the one that our statements expect.
bool MeansDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

void SetAside(const std::filesystem::path& file) {
  std::string aside = file.string() + ".damaged";
  // Earlier damaged copies are kept: the first is .damaged, the next .damaged-2.
  for (int n = 2; files::Exists(aside); ++n) aside = file.string() + ".damaged-" + std::to_string(n);
  // SQLite finds the log by the database's name, so the three move together; a log left behind
  // would lie beside the new database.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code mayBeMissing;
    std::filesystem::rename(file.string() + suffix, aside + suffix, mayBeMissing);
  }
  log::Warning("The preferences were damaged and have been set aside as {}", aside);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The length is asked for after the text, since fetching the text may convert the value and
  // change its size.
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Prefs::Value ValueAt(sqlite3_stmt* row, int column) {
  // The value column has no declared type, so SQLite gives back an integer, float or text as it
  // was bound.
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    default: return TextAt(row, column);
  }
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, which Execute needs: its key is a temporary, gone
  // before the statement runs.
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

void PreferenceStore::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void PreferenceStore::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PreferenceStore::PreferenceStore(const std::filesystem::path& file) {
  files::CreateFolder(file.parent_path());
  int result = Open(file);
  // Other failures, such as a locked or read-only database, leave the file where it is and throw
  // below.
  if (MeansDamage(result)) {
    Close();
    SetAside(file);
    result = Open(file);
  }
  if (result != SQLITE_OK) {
    throw std::runtime_error("Cannot write " + Quoted(file.string()) + ": " + sqlite3_errstr(result));
  }
}

int PreferenceStore::Open(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  int result = sqlite3_open(file.c_str(), &database);
  // Owned before the result is looked at, because a failed open usually hands out a handle that
  // must be closed too.
  _database.reset(database);
  // SQLite falls back to reading only when it may not write, and calls that a success.
  if (result == SQLITE_OK && sqlite3_db_readonly(database, "main") == 1) result = SQLITE_READONLY;
  if (result == SQLITE_OK) result = sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) result = Prepare("REPLACE INTO preferences VALUES (?1, ?2)", _set);
  if (result == SQLITE_OK) result = Prepare("DELETE FROM preferences WHERE key = ?1", _delete);
  return result == SQLITE_OK ? Load() : result;
}

int PreferenceStore::Prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* prepared = nullptr;
  const int result = sqlite3_prepare_v2(_database.get(), sql, -1, &prepared, nullptr);
  statement.reset(prepared);
  return result;
}

int PreferenceStore::Load() {
  Statement rows;
  int result = Prepare("SELECT key, value FROM preferences", rows);
  if (result != SQLITE_OK) return result;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) _values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
  // Any end but SQLITE_DONE means that rows may be missing, and damage found midway sends the
  // constructor to set the file aside.
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

void PreferenceStore::Close() {
  // Load may have read some rows before it met the damage.
  _values.clear();
  // The statements go before the database, which sqlite3_close refuses to close while any of them
  // lives.
  _set.reset();
  _delete.reset();
  _database.reset();
}

void PreferenceStore::Set(std::string_view key, Prefs::Value value) {
  const auto stored = _values.find(key);
  // An unchanged value needs no write, unless its key is waiting: then memory is ahead of the
  // disk.
  if (stored != _values.end() && stored->second == value && !_waiting.contains(key)) return;
  _values[std::string(key)] = std::move(value);
  Write(std::string(key));
}

void PreferenceStore::Delete(std::string_view key) {
  const auto stored = _values.find(key);
  // A key missing from memory may still have its row on the disk, when an earlier delete failed.
  if (stored == _values.end() && !_waiting.contains(key)) return;
  if (stored != _values.end()) _values.erase(stored);
  Write(std::string(key));
}

// The keys that waited go first, so that a disk with room again takes them before it can fill up once more.
void PreferenceStore::Write(const std::string& key) {
  // Taken out first, so that WriteWaiting does not store this key as well. Having waited before
  // also means that its failure is already logged.
  const bool failedBefore = _waiting.erase(key) > 0;
  WriteWaiting();
  const int result = Store(key);
  if (result == SQLITE_DONE) return;
  _waiting.insert(key);
  if (!failedBefore) log::Error("Cannot store the preference {}: {}", key, sqlite3_errstr(result));
}

void PreferenceStore::WriteWaiting() {
  std::vector<std::string> caughtUp;
  std::erase_if(_waiting, [&](const std::string& key) {
    const bool written = Store(key) == SQLITE_DONE;
    if (written) caughtUp.push_back(key);
    return written;
  });
  if (caughtUp.empty()) return;
  log::Info("Stored the preferences that had waited for the disk: {}", fmt::join(caughtUp, ", "));
}

int PreferenceStore::Store(const std::string& key) {
  const auto value = _values.find(key);
  // The value is looked up now and not kept from the failed attempt, so a key set to 1 and then 2
  // while waiting is stored once, as 2. No value means that the row must go.
  if (value == _values.end()) return Execute(_delete, key);
  std::visit([this](const auto& typed) { Bind(_set.get(), 2, typed); }, value->second);
  return Execute(_set, key);
}

int PreferenceStore::Execute(const Statement& statement, std::string_view key) {
  Bind(statement.get(), 1, std::string(key));
  const int result = DiskFaults::IsFull() ? SQLITE_FULL : sqlite3_step(statement.get());
  // Reset after a failure too, for SQLite refuses to bind to a statement that is still under way.
  sqlite3_reset(statement.get());
  return result;
}

}  // namespace engine
