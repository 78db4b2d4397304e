#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_block.h"

namespace engine {

// Plain or rich text in a UI rectangle. Its fields are those of TextFormat, and `material`.
class Text : public Graphic, public TextBlock {
 public:
  void Draw(Painter& painter) override;
  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  float MinHeight(float width) override;

 protected:
  void Disabled() override { ReleaseGlyphs(); }
  Rect TextBox() const override;
  Color TextColor() const override { return color; }
};

}  // namespace engine
