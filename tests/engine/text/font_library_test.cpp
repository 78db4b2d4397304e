#include "engine/text/font_library.h"

#include <pango/pango.h>

#include "support/engine_test.h"

namespace engine {
namespace {

using FontLibraryTest = EngineTest;

// The font that Pango loads for a face, at a size of its own, with a reference of the caller's.
PangoFont* LoadFont(const FontFace& face) {
  PangoContext* context = FontLibrary::Get().Context();
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, face.name.c_str());
  pango_font_description_set_absolute_size(description, 37 * PANGO_SCALE);
  PangoFont* font = pango_font_map_load_font(pango_context_get_font_map(context), context, description);
  pango_font_description_free(description);
  return font;
}

// Pango matches fonts on threads of its own, which let go of a match only after the game has its answer. Emptying
// Pango's caches whenever a face joined let such a thread look into a table that was being destroyed, and the game
// died with SIGFPE now and then while the parents' area brought in its fonts. What Pango has loaded must outlast a
// face that joins later.
TEST_F(FontLibraryTest, AFaceThatJoinsLaterLeavesWhatPangoHasLoaded) {
  FontLibrary& library = FontLibrary::Get();
  const FontFace* latin = library.FaceFor(U'a', {}, "en");
  ASSERT_TRUE(latin);
  PangoFont* before = LoadFont(*latin);

  const FontFace* thai = library.FaceFor(U'\u0E01', {}, "th");
  ASSERT_TRUE(thai && thai != latin);
  PangoFont* after = LoadFont(*latin);
  EXPECT_EQ(after, before);
  // And Pango knows the new face.
  PangoFont* thaiFont = LoadFont(*thai);
  PangoFontDescription* found = pango_font_describe(thaiFont);
  EXPECT_EQ(pango_font_description_get_family(found), thai->name);
  pango_font_description_free(found);

  for (PangoFont* font : {before, after, thaiFont}) g_object_unref(font);
}

}  // namespace
}  // namespace engine
