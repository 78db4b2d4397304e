#pragma once

#include <optional>
#include <string>

#include "engine/text/glyph_quads.h"
#include "engine/text/text_info.h"
#include "engine/text/text_layout.h"

namespace engine {

// How many characters of this run's texts no font could draw.
int MissingGlyphCount();

// A text in a rectangle, with all that is worked out from it. Its fields may be changed at any time: each question
// compares them with those of its last answer, and does the work again only if they differ.
class TextBlock : public TextFormat {
 public:
  TextMaterial material;

  virtual ~TextBlock() = default;

  const TextLayout& Layout();
  // The size that the whole text asks for when it may be `width` wide, which may be infinite.
  Vec2 PreferredSize(float width);
  // The link at a point of the local space.
  std::optional<TextLink> LinkAt(Vec2 point);

  // The characters' quads, to read and to change; PushGeometry then shows the changes. They last until the text is
  // generated again, because its format or its rectangle changed or through Regenerate.
  TextInfo& Info();
  void PushGeometry() { _drawn.reset(); }
  void Regenerate();
  // Around the characters' quads as they are now.
  Rect TextBounds();

  // What to draw at `pixelScale` screen pixels per local unit. The alpha of TextColor is left to the caller.
  const std::vector<GlyphQuad>& GlyphQuads(float pixelScale);

 protected:
  virtual Rect TextBox() const = 0;
  virtual Color TextColor() const = 0;
  // Lets go of the atlas pages, for while the text is hidden.
  void ReleaseGlyphs() { _drawn.reset(); }

 private:
  struct Drawn {
    TextMaterial material;
    int rasterSize;
    std::vector<GlyphQuad> quads;
  };
  struct Measured {
    float width;
    Vec2 size;
  };

  void NoticeFormat();
  void Refresh();

  TextFormat _format;
  std::string _language;
  std::optional<Rect> _box;
  std::optional<Color32> _color;
  TextLayout _layout;
  TextInfo _info;
  std::optional<Drawn> _drawn;
  // A layout pass asks twice: without a limit, then for the width that it gave.
  std::optional<Measured> _unlimited;
  std::optional<Measured> _limited;
};

}  // namespace engine
