/*
 * Puts altered files in front of the shipped ones and checks that the game stays usable. A broken
 * description has to lead to the gallery with one log entry, while a broken card picture must
 * leave the level playable to its end. Each source is mounted by reference and answers for a
 * single path, so the other files still come from where they were.
 */
#include <regex>

#include "engine/core/resources.h"
#include "level_test.h"

using namespace engine;

namespace {

constexpr std::string_view kDescription = "levels/space-level-1/level.json";

// Stands in for a bundle.
struct OtherFile : AssetSource {
  // Only a view, so the text it is pointed at must outlive the source.
  std::string_view path = kDescription;
  std::string text;

  bool Contains(std::string_view file) const override { return file == path; }
  std::optional<std::string> Read(std::string_view) const override { return text; }
};

using DamagedLevel = LevelTest;

TEST_F(DamagedLevel, IsLoggedAndLeadsToTheGallery) {
  // Patterns allow for a space after the colon. Those that end in a bracket put a bad point before
  // the existing ones, so the rest of the list stays well formed.
  const std::pair<const char*, const char*> damages[] = {
      {R"("pieces")", ""},
      {R"("pixelsPerUnit": ?135)", R"("pixelsPerUnit":0)"},
      {R"("dots": ?\[)", R"("dots":[[0,0],)"},
      {R"("restingPlaces": ?\[)", R"("restingPlaces":[[0,0],)"},
      {R"("outline": ?\[)", R"("outline":[[1e30,0],)"},
      {R"("slotCollider")", R"("other")"},
      {"space-level-1/card", "space-level-1/absent"},
      {"levels/space-level-1/dark", "../vantoro/levels/space-level-1/dark"},
  };
  Start("Gallery");
  // Read before mounting, as the source would otherwise answer with its own empty text.
  const std::string sound = Resources::Read(kDescription).value();
  OtherFile source;
  Resources::Mount(source);
  for (const auto& [pattern, replacement] : damages) {
    // Counted anew each round, so every damage must add exactly one entry.
    const int logged = Logged("level \"space-level-1\"");
    source.text = std::regex_replace(sound, std::regex(pattern), replacement);
    Scenes::Load("space-level-1");
    Step(3);
    EXPECT_EQ(Scenes::ActiveName(), "Gallery") << pattern;
    EXPECT_EQ(Logged("level \"space-level-1\""), logged + 1) << pattern;
  }
}

TEST_F(DamagedLevel, LeavesAWorkingGalleryBehindTheFadeOfNext) {
  Start("space-level-1");
  OtherFile empty;
  empty.path = "levels/space-level-2/level.json";
  Resources::Mount(empty);
  player.PlayToPopup();
  Tap(Named("next"));
  ASSERT_TRUE(Reach("Gallery", 2));
  StepSeconds(2);
  Tap(Named("back"));
  EXPECT_TRUE(Reach("MainMenu_Remaster", 2));
}

TEST_F(DamagedLevel, WhoseCardFailsToDecodeCanStillBeFinished) {
  Start(kLevel);
  OtherFile cutShort;
  cutShort.path = "levels/space-level-1/card.png";
  // Keeps the first 2000 bytes, so the file exists but its picture is incomplete.
  cutShort.text = Resources::Read(cutShort.path)->substr(0, 2000);
  Resources::Mount(cutShort);
  expectedFaults = 1;
  Open("space-level-1");
  player.PlayToPopup();
}

}  // namespace
