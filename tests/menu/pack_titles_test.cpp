/*
 * Checks the lettering of the pack titles: the bend and gradient that RichTextCurve puts on a
 * text's mesh, and the place and size that each language gives to titles and title pictures. The
 * first two tests build a text by hand and compute the expected vertices and colours themselves.
 * The later ones load real scenes through Show, which sets the language before the scene, so that
 * its objects start in it. The last test covers the taps in a developers' carousel.
 */
#include "engine/locale/catalogue.h"
#include "menu/titles/pack_name_fixer.h"
#include "menu/titles/rich_text_curve.h"
#include "support/game_test.h"
#include "support/shots.h"

using namespace engine;

namespace {

class PackTitlesTest : public GameTest {
 protected:
  void Show(std::string_view scene, std::string_view code) {
    locale::SetCurrentLanguageCode(code);
    Scenes::Load(scene);
    StepSeconds(0.2f);
  }
  static Object& Part(const std::string& pack, const std::string& name) {
    return *Named("card-" + pack).FindChild("title/lettering/" + name);
  }
};

TEST_F(PackTitlesTest, ABendPutsEachLetterOnTheArcAndDoesNotAddUp) {
  auto& text = MakeCanvas().AddChild("title").Add<Text>();
  text.text = "Arc of letters";
  text.GetObject().Rect().sizeDelta = {400, 100};
  // A copy of the mesh before the bend; the expected positions are worked out from it.
  const TextInfo flat = text.Info();
  auto& curve = text.GetObject().Add<RichTextCurve>();
  curve.curveness = curve._space = 1;
  curve.Build();
  // The second Build must start from the flat text again; bending the bent mesh would turn each
  // letter twice.
  curve.Build();

  const std::vector<Vec2>& before = flat.meshes[0].vertices;
  const std::vector<Vec2> after = text.Info().meshes[0].vertices;
  const float baseline = flat.characters[0].baseline;
  const Vec2 center{0, baseline - flat.meshes[0].bounds.max.x};
  // Four vertices make one letter, and the first and third are opposite corners, so their mean x
  // is the letter's middle.
  for (size_t i = 0; i < before.size(); i += 4) {
    const float middle = (before[i].x + before[i + 2].x) / 2;
    // Half the width, 200, is the radius and stands for 90 degrees. A letter whose middle is at
    // 100 turns by -45, and its baseline comes to lie 200 from the centre; one at 0 stays upright.
    const Affine aroundCenter = Affine::From(center, -90 * middle / 200, Vec2(1));
    EXPECT_LT(distance(after[i], aroundCenter.Point(before[i] - Vec2(middle, baseline - 200))), 0.05f) << i;
  }

  // A rectangle without width gives no arc, so Build must leave the vertices as they are.
  text.GetObject().Rect().sizeDelta.x = 0;
  const std::vector<Vec2> unbent = text.Info().meshes[0].vertices;
  curve.Build();
  EXPECT_EQ(text.Info().meshes[0].vertices, unbent);
}

TEST_F(PackTitlesTest, TheGradientRunsFromTheFirstLetterToTheLastAndHalvesRoundToEven) {
  auto& text = MakeCanvas().AddChild("title").Add<Text>();
  text.text = "a b";
  text.GetObject().Rect().sizeDelta = {400, 100};
  auto& curve = text.GetObject().Add<RichTextCurve>();
  // Times 255 the first key gives 127.5, 126.5 and 0.5, which round to the even 128, 126 and 0. In
  // the second, 2.5 becomes 2, the values -0.1 and 1.2 are clamped to 0 and 255, and 0.498 gives
  // 127.
  curve.gradientText.keys = {{0, {0.5f, 126.5f / 255, 0.5f / 255, 1}}, {1, {-0.1f, 2.5f / 255, 1.2f, 0.498f}}};
  curve.colorUpdated = true;
  curve.Build();

  const TextInfo& info = text.Info();
  const auto corner = [&](int character, int vertex) {
    const CharacterInfo& letter = info.characters[character];
    return info.meshes[letter.materialIndex].colors[letter.vertexIndex + vertex];
  };
  const Color32 left{128, 126, 0, 255}, right{0, 2, 255, 127};
  for (int vertex : {0, 1}) EXPECT_EQ(corner(0, vertex), left) << vertex;
  // Character 2 is the b, as the space counts too. Its right-hand vertices end the gradient.
  for (int vertex : {2, 3}) EXPECT_EQ(corner(2, vertex), right) << vertex;
}

TEST_F(PackTitlesTest, LanguagesPlaceTitlesAndShadowsFollow) {
  struct Case {
    const char *code, *pack;
    // The drop is how far the shadow lies below its title: for vi, 305 - 20 = 285. Rows without a
    // curveness expect 1.
    float y, scale, drop, curveness = 1;
  };
  Start();
  for (const Case& c : {Case{"en", "animals", 320, 1, 26},
                        {"en", "underwater", 320, 1, 40},
                        {"da", "sweets", 290, 1, 26},
                        {"pt", "professions", 320, 1, 26},
                        {"pt-BR", "professions", 350, 1, 26},
                        {"ro", "christmas", 320, 0.8f, 26},
                        {"vi", "underwater", 305, 0.75f, 20},
                        {"tl", "fairytales", 360, 1.5f, 26, 0.5f}}) {
    SCOPED_TRACE(std::string(c.code) + " " + c.pack);
    Show("MainMenu", c.code);
    EXPECT_NEAR(Part(c.pack, "title-text").LocalPosition().y, c.y, 0.01f);
    const Object& shadow = Part(c.pack, "title-shadow");
    EXPECT_NEAR(shadow.LocalPosition().y, c.y - c.drop, 0.01f);
    EXPECT_EQ(shadow.localScale, Vec2(c.scale));
    EXPECT_EQ(shadow.Get<RichTextCurve>().curveness, c.curveness);
  }
}

TEST_F(PackTitlesTest, EveryTitleOfEveryLanguageStaysJustAboveItsCard) {
  constexpr float kCardRadius = 250;
  const Rect room{{-400, 0}, {400, 480}};
  Start();
  for (const std::string& language : locale::GetAllLanguages()) {
    const std::string code = locale::GetLanguageCode(language);
    Show("PackTitles", code);
    KeepShot("titles-" + code);
    const auto curves = Scenes::FindAll<RichTextCurve>();
    // The number is checked first, because the loop below would pass on an empty list.
    ASSERT_EQ(curves.size(), 18u);
    for (const RichTextCurve* curve : curves) {
      Object& title = curve->GetObject();
      // Two steps lead from the title's own space through its parent's to the card's, where the
      // radius and the room are measured.
      const Affine toCard = title.Parent()->LocalToParent() * title.LocalToParent();
      const auto isClear = [&](Vec2 v) {
        return length(toCard.Point(v)) > kCardRadius && room.Contains(toCard.Point(v));
      };
      EXPECT_TRUE(std::ranges::all_of(title.Get<Text>().Info().meshes[0].vertices, isClear)) << code << title.Path();
    }
  }
  // The count is read after all languages have been shown, so one missing letter in any of them
  // fails here.
  EXPECT_EQ(MissingGlyphCount(), 0);
}

TEST_F(PackTitlesTest, TitlePicturesAreSizedByLanguageAndName) {
  struct Case {
    const char *code, *picture;
    float scale, raise;
    // Rows that leave this out expect 0.5 on both axes. It belongs to the PackNameFixer's object,
    // while scale and raise belong to the picture.
    Vec2 fixedScale{0.5f};
  };
  Start();
  for (const Case& c : {Case{"de", "German-title-professions", 0.4f, 0},
                        {"it", "Italian-title-space", 0.6f, 20, {0.6f, 0.4f}},
                        {"fi", "Finnish-title-sea", 0.6f, 0, {0.6f, 0.55f}},
                        {"ro", "Romanian-title-halloween", 0.55f, 0},
                        {"th", "Thai_title-christmas", 0.55f, 42.5f},
                        {"pt", "Portuguese-title-sea", 0.55f, 0, {0.65f, 0.4f}}}) {
    SCOPED_TRACE(c.picture);
    Show("TitlePictures", c.code);
    KeepShot(std::string("title-pictures-") + c.code);
    EXPECT_EQ(Named(c.picture).localScale, Vec2(c.scale));
    EXPECT_EQ(Named(c.picture).LocalPosition().y, c.raise);
    EXPECT_EQ(Scenes::Find<PackNameFixer>()->GetObject().localScale, c.fixedScale);
  }
}

TEST_F(PackTitlesTest, TheDevelopersCarouselReportsTheItemAndWhatWasHitInIt) {
  Start("TestScroll");
  Tap(Named("2"));
  StepSeconds(1.1f);
  // The first tap only brings the item to the centre and reports nothing; the second logs the item
  // and the tile that was hit.
  EXPECT_EQ(Logged("menu item: "), 0);
  Tap(Named("2"));
  EXPECT_EQ(Logged("menu item: 2"), 1);
  EXPECT_EQ(Logged("menu item: tile"), 1);
}

}  // namespace
