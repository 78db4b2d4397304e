/*
 * Walks the source once from front to back, giving each character a copy of the style in force and
 * collecting links beside them. At each step TakeTag either consumes a whole tag, or leaves the
 * source as it was so that one character is taken as text. Colours and sizes nest through stacks
 * of outer values, while bold, italic and underline are plain switches. A Parser serves one text,
 * since Parse moves its result out.
 */
#include "engine/text/markup.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/text/markup_values.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

// Room for a long address in a link; it also keeps a text full of "<" from taking quadratic time.
constexpr size_t kMaxTagLength = 2048;

std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// Gives `current` a new value, if there is one, and remembers the old one for the closing tag.
template <typename Value, typename Read>
bool Open(Value& current, std::vector<Value>& outer, const std::optional<Read>& value) {
  if (!value) return false;
  outer.push_back(current);
  current = *value;
  return true;
}

// With nothing open, the value stays and the tag still counts as read, so a stray closing tag is
// swallowed, not shown.
template <typename Value>
bool Close(Value& current, std::vector<Value>& outer) {
  if (outer.empty()) return true;
  current = outer.back();
  outer.pop_back();
  return true;
}

class Parser {
 public:
  Parser(bool readsTags, float fontSize) : _readsTags(readsTags), _fontSize(fontSize) {}

  StyledText Parse(std::string_view source) {
    while (!source.empty() && _text.characters.size() < kMaxTextLength) {
      if (!_readsTags || !TakeTag(source)) Append(TakeCharacter(source));
    }
    return std::move(_text);
  }

 private:
  bool Append(char32_t code) {
    if (code == '\t') code = ' ';
    // Control characters are dropped, yet a newline stays and a tab has already become a blank.
    const bool isControl = (code < ' ' && code != '\n') || (code >= 0x7F && code <= 0x9F);
    if (isControl) return true;
    _text.characters.push_back({code, _style});
    // The open link is the last in the list: a second link opened inside the first takes over, and
    // the next closing tag ends both.
    if (_style.link != kNoLink) AppendUtf8(_text.links.back().text, code);
    return true;
  }

  bool TakeTag(std::string_view& source) {
    if (!source.starts_with('<')) return false;
    // Stopping at either bracket lets a lone "<" be text: in "<3 <b>" the search from the first
    // "<" meets the second, so only "<b>" is a tag.
    const size_t end = source.substr(0, kMaxTagLength).find_first_of("<>", 1);
    if (end == std::string_view::npos || source[end] != '>' || !Apply(source.substr(1, end - 1))) return false;
    source.remove_prefix(end + 1);
    return true;
  }

  bool Apply(std::string_view tag) {
    if (tag.starts_with('#')) return SetColor(tag);
    const size_t equals = tag.find('=');
    // Only the first equals sign divides, so a link's value may contain others.
    if (equals != std::string_view::npos) {
      return ApplyValue(AsciiLower(tag.substr(0, equals)), Unquoted(tag.substr(equals + 1)));
    }
    const bool closing = tag.starts_with('/');
    return ApplySwitch(AsciiLower(tag.substr(closing ? 1 : 0)), closing);
  }

  bool ApplyValue(std::string_view name, std::string_view value) {
    if (name == "color") return SetColor(value);
    if (name == "alpha") return SetAlpha(markup::ReadAlpha(value));
    if (name == "size") return Open(_style.scale, _outerScales, markup::ReadScale(value, _fontSize));
    return name == "link" && OpenLink(value);
  }

  bool ApplySwitch(std::string_view name, bool closing) {
    // Switches do not nest: in "<b><b>x</b>y" the y is already plain.
    if (bool* flag = FlagNamed(name)) {
      *flag = !closing;
      return true;
    }
    if (!closing) return (name == "br" || name == "br/" || name == "br /") && Append('\n');
    if (name == "color") return Close(_style.color, _outerColors) && SetAlpha(255);
    if (name == "size") return Close(_style.scale, _outerScales);
    return name == "link" && CloseLink();
  }

  bool* FlagNamed(std::string_view name) {
    if (name == "b") return &_style.bold;
    if (name == "i") return &_style.italic;
    return name == "u" ? &_style.underline : nullptr;
  }

  bool SetColor(std::string_view value) {
    // Alpha returns to 255 only if the colour could be read; a bad value changes nothing and the
    // tag becomes text.
    return Open(_style.color, _outerColors, markup::ReadColor(AsciiLower(value))) && SetAlpha(255);
  }

  bool SetAlpha(std::optional<uint8_t> alpha) {
    _style.alpha = alpha.value_or(_style.alpha);
    return alpha.has_value();
  }

  bool OpenLink(std::string_view id) {
    _style.link = static_cast<int>(_text.links.size());
    _text.links.push_back({std::string(id), ""});
    _alphaOutsideLink = _style.alpha;
    return true;
  }

  // A pressed link is dimmed with an alpha tag, which must not dim the rest of the paragraph.
  bool CloseLink() {
    // Without this check, a stray closing tag would bring back the alpha of an earlier link, or
    // 255.
    if (_style.link != kNoLink) _style.alpha = _alphaOutsideLink;
    _style.link = kNoLink;
    return true;
  }

  bool _readsTags;
  float _fontSize;
  StyledText _text;
  CharacterStyle _style;
  std::vector<std::optional<Color32>> _outerColors;
  std::vector<float> _outerScales;
  uint8_t _alphaOutsideLink = 255;
};

}  // namespace

StyledText ParseMarkup(std::string_view source, float fontSize) { return Parser(true, fontSize).Parse(source); }

// The font size of 0 is never used, because no tag is read.
StyledText ParsePlainText(std::string_view source) { return Parser(false, 0).Parse(source); }

}  // namespace engine
