#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::locale {

// A table with one row per language. Keys are language codes, or names where the table says so. They are matched
// exactly, case and region included, and must be literals: the table does not copy them.
//
//   const TextTable kGreeting{{"en", "Hello"}, {"de", "Hallo"}, {"he", Visual("םולש")}};
//   const TableText& greeting = kGreeting.Lookup(CurrentLanguageCode());
template <class T>
class LanguageTable {
 public:
  using Row = std::pair<std::string_view, T>;

  LanguageTable(std::initializer_list<Row> rows) : _rows(rows) {}
  LanguageTable(std::string_view fallbackKey, std::initializer_list<Row> rows)
      : _fallbackKey(fallbackKey), _rows(rows) {}

  // The row of this key, or null.
  const T* Find(std::string_view key) const {
    for (const Row& row : _rows) {
      if (row.first == key) return &row.second;
    }
    return nullptr;
  }

  // The row of this key, else the row of the fallback key, else an empty value.
  const T& Lookup(std::string_view key) const {
    static const T kEmpty{};
    if (const T* value = Find(key)) return *value;
    const T* fallback = Find(_fallbackKey);
    return fallback ? *fallback : kEmpty;
  }

  // The rows in the order they were written.
  auto begin() const { return _rows.begin(); }
  auto end() const { return _rows.end(); }
  size_t size() const { return _rows.size(); }

 private:
  std::string_view _fallbackKey = "en";
  std::vector<Row> _rows;
};

// A text of a compiled-in table.
struct TableText {
  constexpr TableText(const char* literal = "") : text(literal) {}

  std::string_view text;
  // Stored left to right as drawn, Arabic in its presentation forms: it must bypass bidi and shaping.
  bool visualOrder = false;
};

constexpr TableText Visual(const char* literal) {
  TableText entry(literal);
  entry.visualOrder = true;
  return entry;
}

using TextTable = LanguageTable<TableText>;

}  // namespace engine::locale
