#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>

#include "engine/text/shaper.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

using Characters = std::vector<StyledCharacter>;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSmallestFontSize = 1;
constexpr float kAutoSizeStep = 0.5f;
// In canvas units. A box made from a text's own preferred size has to hold that text in spite of rounding.
constexpr float kFitTolerance = 0.1f;

float LargestSize(const TextFormat& format) {
  return std::max(kSmallestFontSize, format.autoSize ? format.fontSizeMax : format.fontSize);
}

// Reversed and then set from the right, a text in visual order looks as stored, and its lines break in reading order.
void ReverseLines(Characters& characters) {
  for (StyledCharacter& character : characters) character.code = Mirrored(character.code);
  for (auto first = characters.begin(); first != characters.end();) {
    const auto last = std::ranges::find(first, characters.end(), U'\n', &StyledCharacter::code);
    std::reverse(first, last);
    first = last == characters.end() ? last : last + 1;
  }
}

// The largest value from `low` to `high` that passes, or `low`. All values below one that passes are taken to pass.
template <typename Number, typename Test>
Number LargestPassing(Number low, Number high, Number step, Test passes) {
  if (passes(high)) return high;
  while (high - low > step) {
    const Number middle = (low + high) / 2;
    (passes(middle) ? low : high) = middle;
  }
  return low;
}

void Place(Cluster& cluster, LineMetrics line, Vec2 origin, float fontSize) {
  const auto place = [&](Vec2 point) { return origin + point * fontSize; };
  cluster.fontSize *= fontSize;
  cluster.baseline = origin.y;
  cluster.cell = {place({cluster.cell.min.x, -line.descent}), place({cluster.cell.max.x, line.ascent})};
  cluster.ink = {place(cluster.ink.min), place(cluster.ink.max)};
  for (PlacedGlyph& glyph : cluster.glyphs) glyph.origin = place(glyph.origin);
}

void Move(Cluster& cluster, Vec2 shift) {
  cluster.baseline += shift.y;
  cluster.cell = {cluster.cell.min + shift, cluster.cell.max + shift};
  cluster.ink = {cluster.ink.min + shift, cluster.ink.max + shift};
  for (PlacedGlyph& glyph : cluster.glyphs) glyph.origin += shift;
}

// Moves the text as far as it takes to bring its glyphs within the box, along each axis on which the box has room for
// them. A glyph that reaches past its line would otherwise be drawn outside a box that was made to hold it.
void KeepInkWithin(std::vector<Cluster>& clusters, const Rect& box) {
  std::optional<Rect> ink;
  for (const Cluster& cluster : clusters) {
    if (!cluster.glyphs.empty()) ink = ink ? ink->Union(cluster.ink) : cluster.ink;
  }
  if (!ink) return;
  Vec2 shift(0);
  for (const int axis : {0, 1}) {
    if (ink->Size()[axis] > box.Size()[axis] + kFitTolerance) continue;
    shift[axis] = std::max(box.min[axis] - ink->min[axis], 0.f) + std::min(box.max[axis] - ink->max[axis], 0.f);
  }
  if (shift == Vec2(0)) return;
  for (Cluster& cluster : clusters) Move(cluster, shift);
}

class Typesetter {
 public:
  Typesetter(const TextFormat& format, std::string_view language)
      : _format(format),
        _language(language),
        _text(format.richText ? ParseMarkup(format.text, LargestSize(format)) : ParsePlainText(format.text)),
        _reversed(format.visualOrder && std::ranges::any_of(_text.characters, IsRightToLeft, &StyledCharacter::code)),
        _fontSize(LargestSize(format)) {
    if (_reversed) ReverseLines(_text.characters);
  }

  // At the size that automatic sizing would choose for that width, so that a box of the size measured holds the text
  // as it is drawn there.
  Vec2 Measure(float width) {
    Shaper shaper = Shape(_text.characters, width);
    if (_format.autoSize) ChooseFontSize(shaper, {width, kUnlimited});
    return SizeOf(shaper.MeasureLines(), _fontSize);
  }

  TextLayout LayOut(const Rect& box) {
    const Vec2 room = box.Size();
    Shaper shaper = Shape(_text.characters, room.x);
    if (_format.autoSize) ChooseFontSize(shaper, room);
    const bool truncated = _format.overflow != TextOverflow::Overflow && !ShowsWhole(shaper, room);
    if (truncated) shaper = Shape(LongestStartThatFits(room), room.x);
    TextLayout layout = Align(shaper.Lines(), box);
    layout.links = std::move(_text.links);
    layout.truncated = truncated;
    return layout;
  }

 private:
  Shaper Shape(const Characters& characters, float width) const {
    Shaper shaper(characters, _format, _language, _reversed);
    Wrap(shaper, width, _fontSize, true);
    return shaper;
  }

  // A glyph that reaches past the end of its line takes room as well, so the lines break again where it would not fit.
  void Wrap(Shaper& shaper, float width, float fontSize, bool splitWords) const {
    if (!_format.wordWrap) return shaper.Wrap(kUnlimited, splitWords);
    const float room = (width + kFitTolerance) / fontSize;
    shaper.Wrap(room, splitWords);
    const std::vector<ShapedLine> lines = shaper.MeasureLines();
    const float overhang = Frame(lines).Width() - WidestLine(lines);
    if (overhang > 0 && WidestLine(lines) + overhang > room) shaper.Wrap(room - overhang, splitWords);
  }

  float Advance(const ShapedLine& from, const ShapedLine& to) const {
    return (from.metrics.descent + to.metrics.ascent) * _format.lineSpacing;
  }

  static float WidestLine(const std::vector<ShapedLine>& lines) {
    return lines.empty() ? 0 : std::ranges::max_element(lines, {}, &ShapedLine::width)->width;
  }

  // From the top of the first line to the bottom of the last, by their ascents and descents.
  float Height(const std::vector<ShapedLine>& lines) const {
    if (lines.empty()) return 0;
    float height = lines.front().metrics.ascent + lines.back().metrics.descent;
    for (size_t i = 1; i < lines.size(); ++i) height += Advance(lines[i - 1], lines[i]);
    return height;
  }

  // Around the lines and all that their glyphs cover, with the lines' start and the first line's top at 0: a glyph may
  // reach past the ends of its line, and a mark above the first line or below the last. In font sizes.
  Rect Frame(const std::vector<ShapedLine>& lines) const {
    const float widest = WidestLine(lines);
    Rect frame{{0, -Height(lines)}, {widest, 0}};
    float baseline = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      const ShapedLine& line = lines[i];
      baseline -= i == 0 ? line.metrics.ascent : Advance(lines[i - 1], line);
      if (!line.ink) continue;
      frame.min = glm::min(frame.min, Vec2(line.ink->min.x, baseline + line.ink->min.y));
      frame.max.x = std::max(frame.max.x, widest + line.ink->max.x - line.width);
      frame.max.y = std::max(frame.max.y, baseline + line.ink->max.y);
    }
    return frame;
  }

  // What the text takes, its ink included.
  Vec2 SizeOf(const std::vector<ShapedLine>& lines, float fontSize) const { return Frame(lines).Size() * fontSize; }

  static bool Holds(Vec2 room, Vec2 size) {
    return size.x <= room.x + kFitTolerance && size.y <= room.y + kFitTolerance;
  }

  // Shrinking comes before splitting a word, and may come before breaking a line at all.
  void ChooseFontSize(Shaper& shaper, Vec2 room) {
    const float smallest = std::clamp(_format.fontSizeMin, kSmallestFontSize, _fontSize);
    if (_format.shrinkBeforeBreaking && ChooseOneLineSize(shaper, room, smallest)) return;
    _fontSize = LargestPassing(smallest, _fontSize, kAutoSizeStep, [&](float size) {
      Wrap(shaper, room.x, size, false);
      return Holds(room, SizeOf(shaper.MeasureLines(), size));
    });
    Wrap(shaper, room.x, _fontSize, true);
  }

  // Leaves the text unbroken at the largest size at which it fits, or false when it fits at none.
  bool ChooseOneLineSize(Shaper& shaper, Vec2 room, float smallest) {
    shaper.Wrap(kUnlimited, false);
    const std::vector<ShapedLine> lines = shaper.MeasureLines();
    const auto fits = [&](float size) { return Holds(room, SizeOf(lines, size)); };
    if (!fits(smallest)) return false;
    _fontSize = LargestPassing(smallest, _fontSize, kAutoSizeStep, fits);
    return true;
  }

  // The first line shows however low the box is.
  bool ShowsWhole(const Shaper& shaper, Vec2 room) const {
    const std::vector<ShapedLine> lines = shaper.MeasureLines();
    return Holds({room.x, lines.size() > 1 ? room.y : kUnlimited}, SizeOf(lines, _fontSize));
  }

  Characters LongestStartThatFits(Vec2 room) const {
    const auto fits = [&](size_t length) { return ShowsWhole(Shape(Start(length), room.x), room); };
    return Start(LargestPassing<size_t>(0, _text.characters.size(), 1, fits));
  }

  Characters Start(size_t length) const {
    Characters start(_text.characters.begin(), _text.characters.begin() + static_cast<ptrdiff_t>(length));
    while (!start.empty() && IsBlank(start.back().code)) start.pop_back();
    if (_format.overflow == TextOverflow::Ellipsis && !start.empty()) start.push_back({U'…', start.back().style});
    return start;
  }

  // The lines are aligned by their own metrics, so that texts side by side share a baseline.
  TextLayout Align(std::vector<ShapedLine> lines, const Rect& box) const {
    TextLayout layout{.size = SizeOf(lines, _fontSize), .fontSize = _fontSize, .lineCount = int(lines.size())};
    const auto [row, column] = std::div(static_cast<int>(_format.alignment), 3);
    const Vec2 room = box.Size();
    Vec2 origin(0, box.max.y - (room.y - Height(lines) * _fontSize) * float(row) / 2);
    for (size_t i = 0; i < lines.size(); ++i) {
      ShapedLine& line = lines[i];
      origin.x = box.min.x + (room.x - line.width * _fontSize) * float(ColumnOf(line, column)) / 2;
      origin.y -= (i == 0 ? line.metrics.ascent : Advance(lines[i - 1], line)) * _fontSize;
      for (Cluster& cluster : line.clusters) Place(cluster, line.metrics, origin, _fontSize);
      std::ranges::move(line.clusters, std::back_inserter(layout.clusters));
      layout.missingGlyphs += line.missingGlyphs;
    }
    KeepInkWithin(layout.clusters, box);
    return layout;
  }

  // 0 for the left, 1 for the middle and 2 for the right.
  int ColumnOf(const ShapedLine& line, int column) const {
    const bool swaps = _format.alignsToReadingSide && line.rightToLeft && !_reversed;
    return swaps ? 2 - column : column;
  }

  const TextFormat& _format;
  std::string_view _language;
  StyledText _text;
  bool _reversed;
  float _fontSize;
};

}  // namespace

TextLayout LayOutText(const TextFormat& format, const Rect& box, std::string_view language) {
  return Typesetter(format, language).LayOut(box);
}

Vec2 MeasureText(const TextFormat& format, float width, std::string_view language) {
  return Typesetter(format, language).Measure(width);
}

}  // namespace engine
