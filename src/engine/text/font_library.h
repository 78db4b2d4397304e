#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/text/font.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct _FcConfig;
struct _PangoContext;
struct _PangoFontMap;

namespace engine {

// The room that a line needs above and below its baseline, in font sizes.
struct LineMetrics {
  float ascent = 1;
  float descent = 0.3f;
};

// One face of one font file.
struct FontFace {
  std::string name;  // The family name under which Pango finds exactly this face.
  std::string path;
  int index = 0;
  LineMetrics line;
  bool joins = false;               // Its letters touch their neighbours.
  FT_FaceRec_* outlines = nullptr;  // Null when the file is missing.
  bool knownToPango = false;
};

// The game's fonts. It never scans the system's font folders, and opens a file only when a character needs it, so
// the first text is as quick on a new machine as on any other.
class FontLibrary {
 public:
  static FontLibrary& Get();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // The first face in the font's order of fallbacks that draws the character, or null. The language picks the
  // regional forms of Chinese characters.
  const FontFace* FaceFor(char32_t code, Font font, std::string_view language);
  _PangoContext* Context() const { return _context; }

 private:
  FontLibrary();
  FontFace& Open(const std::string& path, int index, LineMetrics line, bool joins);
  void IntroduceToPango(FontFace& face);

  FT_LibraryRec_* _freeType = nullptr;
  _FcConfig* _config = nullptr;
  _PangoFontMap* _fontMap = nullptr;
  _PangoContext* _context = nullptr;
  std::map<std::pair<std::string, int>, FontFace> _faces;
};

bool Draws(const FontFace& face, char32_t code);

}  // namespace engine
