#include "engine/text/shaper.h"

#include <pango/pango.h>

#include <algorithm>

#include "engine/text/unicode.h"

namespace engine {
namespace {

constexpr char32_t kRightToLeftOverride = U'\u202E';
constexpr char32_t kZeroWidthSpace = U'\u200B';
// Pango's work on a word that has to be split grows with the square of its length, so a longer run of letters without
// a place to break, which no language writes, is given one every so often. Thai, which has no such places of its own,
// puts a blank well before this.
constexpr int kLongestWord = 200;
// In font sizes. Anything wider is as good as unlimited, and would overflow Pango's integers.
constexpr float kMaxWrapWidth = 10'000;
constexpr float kMaxCharacterSpacing = 100;

using Source = Shaper::Source;

Font StyledFont(Font font, const CharacterStyle& style) {
  if (style.bold) font.weight = font.weight < FontWeight::Bold ? FontWeight::ExtraBold : FontWeight::Black;
  return font;
}

const FontFace* ChooseFace(const StyledCharacter& character, const FontFace* previous, Font font,
                           std::string_view language) {
  const bool attached = previous && IsAttached(character.code);
  if (attached && Draws(*previous, character.code)) return previous;
  FontLibrary& library = FontLibrary::Get();
  const char32_t code = character.code == '\n' ? U' ' : character.code;  // No need to search every font for it.
  const FontFace* face = library.FaceFor(code, StyledFont(font, character.style), language);
  if (face) return face;
  return attached ? previous : library.FaceFor(' ', font, language);
}

// What Pango has to know about a stretch of characters.
struct RunStyle {
  const FontFace* face;
  float scale;
  bool joins;

  explicit RunStyle(const Source& source)
      : face(source.face), scale(source.character.style.scale), joins(face && face->joins) {}
  bool operator==(const RunStyle&) const = default;
};

class Attributes {
 public:
  Attributes(float characterSpacing, const std::string& language, bool keepForms)
      : _spacing(std::clamp(characterSpacing, -kMaxCharacterSpacing, kMaxCharacterSpacing) / 100) {
    Add(pango_attr_fallback_new(false));
    Add(pango_attr_insert_hyphens_new(false));
    Add(pango_attr_language_new(pango_language_from_string(language.c_str())));
    if (keepForms) Add(pango_attr_font_features_new("init=0,medi=0,fina=0,isol=0,rlig=0"));
  }

  void AddRun(const RunStyle& style, int start, guint end) {
    _start = start;
    _end = end;
    if (style.face) Add(pango_attr_family_new(style.face->name.c_str()));
    Add(pango_attr_size_new_absolute(static_cast<int>(kNominalSize * style.scale)));
    if (style.joins) return;
    Add(pango_attr_font_features_new("liga=0"));  // An "fi" in one piece shows in a spread or bent title.
    if (_spacing != 0) Add(pango_attr_letter_spacing_new(static_cast<int>(kNominalSize * _spacing)));
  }

  PangoAttrList* List() const { return _list.get(); }

 private:
  void Add(PangoAttribute* attribute) {
    attribute->start_index = _start;
    attribute->end_index = _end;
    pango_attr_list_insert(_list.get(), attribute);
  }

  std::unique_ptr<PangoAttrList, void (*)(PangoAttrList*)> _list{pango_attr_list_new(), pango_attr_list_unref};
  float _spacing;
  guint _start = 0;
  guint _end = PANGO_ATTR_INDEX_TO_TEXT_END;
};

void AddRuns(Attributes& attributes, const std::vector<Source>& sources) {
  for (auto first = sources.begin(); first != sources.end();) {
    const RunStyle style(*first);
    // An added break also ends a run, since Pango measures the rest of a run afresh for every line it breaks.
    const auto next = std::find_if(first + 1, sources.end(),
                                   [&](const Source& other) { return other.isAdded || RunStyle(other) != style; });
    attributes.AddRun(style, first->offset, next == sources.end() ? PANGO_ATTR_INDEX_TO_TEXT_END : next->offset);
    first = next;
  }
}

}  // namespace

Shaper::Shaper(std::span<const StyledCharacter> characters, const TextFormat& format, std::string_view language,
               bool rightToLeft)
    : _layout(pango_layout_new(FontLibrary::Get().Context()), g_object_unref) {
  std::string text;
  const auto append = [&](const StyledCharacter& character, bool isAdded) {
    const FontFace* previous = _sources.empty() ? nullptr : _sources.back().face;
    const FontFace* face = isAdded && previous ? previous : ChooseFace(character, previous, format.font, language);
    _sources.push_back({character, face, int(text.size()), isAdded});
    AppendUtf8(text, character.code);
  };
  int wordLength = 0;
  for (const StyledCharacter& character : characters) {
    if (rightToLeft && (text.empty() || text.back() == '\n')) append({kRightToLeftOverride, character.style}, false);
    wordLength = AllowsBreak(character.code) ? 0 : wordLength + 1;
    if (wordLength > kLongestWord && !IsAttached(character.code)) {
      append({kZeroWidthSpace, character.style}, true);
      wordLength = 1;
    }
    append(character, false);
  }
  // A text that was only reversed, and has no joined forms of its own, still needs joining.
  const bool keepForms =
      rightToLeft && std::ranges::any_of(characters, IsArabicPresentationForm, &StyledCharacter::code);
  Attributes attributes(format.characterSpacing, std::string(language), keepForms);
  AddRuns(attributes, _sources);
  pango_layout_set_text(_layout.get(), text.data(), static_cast<int>(text.size()));
  pango_layout_set_attributes(_layout.get(), attributes.List());
}

void Shaper::Wrap(float width, bool splitWords) {
  pango_layout_set_wrap(_layout.get(), splitWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
  pango_layout_set_width(_layout.get(),
                         width < kMaxWrapWidth ? static_cast<int>(std::max(width, 0.f) * kNominalSize) : -1);
}

std::vector<ShapedLine> Shaper::MeasureLines() const { return ReadLines(false); }

std::vector<ShapedLine> Shaper::Lines() const { return ReadLines(true); }

}  // namespace engine
