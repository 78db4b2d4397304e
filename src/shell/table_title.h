#pragma once

#include "engine/core/component.h"
#include "engine/locale/language_table.h"
#include "engine/text/font.h"

// A popup's title: puts a per-language text into the Text of its object, once, before its first frame.
class TableTitle : public engine::Component {
 public:
  engine::Font fontGeneral;
  engine::Font fontThai;

 protected:
  void Start() override;
  virtual const engine::locale::TableText& Title() const = 0;
};
