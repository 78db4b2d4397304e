#pragma once

#include "engine/locale/language_table.h"

// The texts of a shelf item, in the current language or else in English.
class ShelfLocals {
 public:
  static const engine::locale::TextTable openLocalization;
  static const engine::locale::TextTable getNowLocalization;
  static const engine::locale::TextTable featuredLocalization;

  static engine::locale::TableText GetDefaultLanguageOpen();
  static engine::locale::TableText GetDefaultLanguageGetNow();
  static engine::locale::TableText GetDefaultLanguageFeatured();
};
