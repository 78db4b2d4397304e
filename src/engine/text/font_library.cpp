#include "engine/text/font_library.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftfntfmt.h>
#include <pango/pangofc-fontmap.h>
#include <pango/pangoft2.h>

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

constexpr const char* kWeightNames[] = {"Regular", "SemiBold", "Bold", "ExtraBold", "Black"};
constexpr std::string_view kNotoFolder = "/usr/share/fonts/truetype/noto/";
constexpr std::string_view kNotoCjkFolder = "/usr/share/fonts/opentype/noto/";

// For scripts that stack marks above and below their letters.
constexpr LineMetrics kTallLine{1.1f, 0.4f};

enum class Source { Resources, Noto, NotoRegularOnly, NotoCjk };

struct Family {
  std::string_view name;
  Source source;
  LineMetrics line;
  bool joins = false;
};

constexpr Family kRounded{"Nunito", Source::Resources};
// Not Noto Looped Thai, which drops a tone mark onto the vowel sign below it.
constexpr Family kLoopedThai{"NotoSerifThai", Source::Noto, kTallLine};
constexpr Family kFallbackOrder[] = {
    kRounded,
    {"NotoSans", Source::Noto},
    {"NotoSansArabic", Source::Noto, kTallLine, true},
    {"NotoSansHebrew", Source::Noto},
    {"NotoSansThai", Source::Noto, kTallLine},
    {"NotoSansDevanagari", Source::Noto, kTallLine, true},
    {"NotoSansCJK", Source::NotoCjk},
    {"NotoSansSymbols", Source::Noto},
    {"NotoSansSymbols2", Source::NotoRegularOnly},
};

// The faces of the CJK collection by the start of a language code; the first match holds.
constexpr std::pair<std::string_view, int> kCjkFaces[] = {
    {"ja", 0}, {"ko", 1}, {"zh-TW", 3}, {"zh-Hant", 3}, {"zh-HK", 4}, {"", 2},
};

int FaceIndex(const Family& family, std::string_view language) {
  for (const auto& [prefix, index] : kCjkFaces) {
    if (family.source == Source::NotoCjk && language.starts_with(prefix)) return index;
  }
  return 0;
}

std::string FilePath(const Family& family, FontWeight weight) {
  if (family.source == Source::Resources) {
    return Settings::Current().resourceDir.native() + "/fonts/" + Font{weight}.Name() + ".ttf";
  }
  const bool bold = weight >= FontWeight::Bold && family.source != Source::NotoRegularOnly;
  const std::string stem = std::string(family.name) + (bold ? "-Bold" : "-Regular");
  if (family.source == Source::NotoCjk) return std::string(kNotoCjkFolder) + stem + ".ttc";
  return std::string(kNotoFolder) + stem + ".ttf";
}

}  // namespace

std::string Font::Name() const {
  const Family& family = typeface == Typeface::LoopedThai ? kLoopedThai : kRounded;
  return std::string(family.name) + "-" + kWeightNames[static_cast<size_t>(weight)];
}

bool Draws(const FontFace& face, char32_t code) { return face.outlines && FT_Get_Char_Index(face.outlines, code) != 0; }

FontLibrary& FontLibrary::Get() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() : _config(FcConfigCreate()) {
  FT_Init_FreeType(&_freeType);
  // Pango starts fontconfig, which would read the system's set-up unless there already is a current one.
  FcConfigSetCurrent(_config);
  _fontMap = pango_ft2_font_map_new();
  // Named now, while the map is new, so that naming it again later only makes Pango read the list of fonts afresh.
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(_fontMap), _config);
  _context = pango_font_map_create_context(_fontMap);
  pango_context_set_round_glyph_positions(_context, false);
}

FontLibrary::~FontLibrary() {
  g_object_unref(_context);
  pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(_fontMap));
  g_object_unref(_fontMap);
  FcFontSet* fonts = FcConfigGetFonts(_config, FcSetSystem);
  while (fonts->nfont > 0) FcPatternDestroy(fonts->fonts[--fonts->nfont]);
  FcConfigDestroy(_config);
  FT_Done_FreeType(_freeType);
}

const FontFace* FontLibrary::FaceFor(char32_t code, Font font, std::string_view language) {
  const GUnicodeScript script = g_unichar_get_script(code);
  for (Family family : kFallbackOrder) {
    // Nunito has a few Greek letters for use in formulas, which would stand out in a Greek word.
    if (script == G_UNICODE_SCRIPT_GREEK && family.source == Source::Resources) continue;
    if (font.typeface == Typeface::LoopedThai && family.name == "NotoSansThai") family = kLoopedThai;
    FontFace& face = Open(FilePath(family, font.weight), FaceIndex(family, language), family.line, family.joins);
    if (!Draws(face, code)) continue;
    if (!face.knownToPango) IntroduceToPango(face);
    return &face;
  }
  return nullptr;
}

FontFace& FontLibrary::Open(const std::string& path, int index, LineMetrics line, bool joins) {
  const auto [entry, isNew] = _faces.try_emplace({path, index});
  FontFace& face = entry->second;
  if (!isNew) return face;
  face = {.name = "face" + std::to_string(_faces.size()), .path = path, .index = index, .line = line, .joins = joins};
  if (FT_New_Face(_freeType, path.c_str(), index, &face.outlines) != 0) log::Warning("Cannot read the font {}", path);
  return face;
}

// The pattern is written by hand because letting fontconfig examine a file takes far longer than drawing from it.
void FontLibrary::IntroduceToPango(FontFace& face) {
  FcCharSet* characters = FcCharSetCreate();  // May stay empty: `FaceFor` chooses the fallbacks, not Pango.
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.name.c_str()));
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(face.path.c_str()));
  FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>(FT_Get_Font_Format(face.outlines)));
  FcPatternAddInteger(pattern, FC_INDEX, face.index);
  FcPatternAddBool(pattern, FC_HINTING, FcFalse);
  FcPatternAddCharSet(pattern, FC_CHARSET, characters);
  FcCharSetDestroy(characters);
  FcFontSetAdd(FcConfigGetFonts(_config, FcSetSystem), pattern);
  // Not a change of configuration, which empties the map's caches: Pango matches fonts on threads of its own, which
  // let go of a match only after the answer is in, and one that does so while the caches are being emptied looks into
  // a table that is no longer there. A new family name finds nothing in the caches anyway.
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(_fontMap), _config);
  face.knownToPango = true;
}

}  // namespace engine
