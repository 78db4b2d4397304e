/*
 * Bakes small sets of jobs into a temporary folder, often twice with a change in between, and
 * checks which jobs ran, which files are left and which errors are reported. Later tests feed the
 * same bakery with level and bundle jobs made from small lists and drawings. The last two need no
 * folder: one compares the inputs of contact sheet jobs, the other spoils a good level in one way
 * at a time.
 */
#include "core/bakery.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/store/disk_faults.h"
#include "level/level.h"
#include "level/level_jobs.h"
#include "sheets/contact_sheet.h"
#include "site/site_jobs.h"

namespace baker {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Gives each test an empty root. The tests of one process share its path, so the destructor must
// clear it for the next one.
class BakeryTest : public testing::Test {
 protected:
  // Links are deleted without being followed, so the real packages behind the link in one of the
  // tests stay.
  ~BakeryTest() override { remove_all(_root); }

  // The stamps lie outside the output folder, so they do not show up when a test lists it. Baking
  // into the same folder again meets the stamps of the last bake.
  BakeResult BakeInto(const std::string& folder, const Jobs& jobs) {
    return Bake(jobs, _root / folder, _root / "stamps" / folder);
  }

  // The text is both the job's input and its file's content, so a new text means a changed job.
  // The path serves as the job's name too.
  static Job Text(const std::string& path, const std::string& text) {
    return {path, {text}, [=] { return Files{{path, text}}; }};
  }

  const Path _root = Path(testing::TempDir()) / ("baker-" + std::to_string(getpid()));
};

TEST_F(BakeryTest, RunsOnlyWhatChangedAndRemovesWhatIsGone) {
  EXPECT_EQ(BakeInto("out", {Text("a", "1"), Text("b", "1"), Text("c", "1"), Text("old/d", "1")}).jobsRun, 4);
  remove(_root / "out/c");
  // Two jobs run: b because its input changed, and c because its file was deleted although its
  // input is the same. The file old/d has no job any more and must go.
  EXPECT_EQ(BakeInto("out", {Text("a", "1"), Text("b", "2"), Text("c", "1")}).jobsRun, 2);
  EXPECT_THAT(ListFiles(_root / "out"), ElementsAre("a", "b", "c"));
  EXPECT_EQ(ReadFile(_root / "out/b"), "2");
}

TEST_F(BakeryTest, AFailedJobKeepsItsFilesWhileTheOthersLoseWhatTheyNoLongerMake) {
  // Its input differs from that of the first b, or the job would count as unchanged and would not
  // run to fail.
  const Job failing{"b", {"2"}, []() -> Files { throw std::runtime_error("broken"); }};
  const Job pair{"a", {"1"}, [] { return Files{{"a1", "1"}, {"a2", "1"}}; }};
  const Job single{"a", {"2"}, [] { return Files{{"a1", "2"}}; }};
  BakeInto("out", {pair, Text("b", "1"), Text("c", "1")});
  EXPECT_THAT(BakeInto("out", {single, failing, Text("c", "1")}).errors, ElementsAre("b: broken"));
  // The a2 of the first bake is gone, since its job now makes a1 alone, while b keeps the file of
  // its last good bake.
  EXPECT_THAT(ListFiles(_root / "out"), ElementsAre("a1", "b", "c"));
  BakeInto("out", {single, Text("b", "2"), Text("c", "1")});
  EXPECT_THAT(ListFiles(_root / "out"), ElementsAre("a1", "b", "c"));
}

TEST_F(BakeryTest, AFullDiskFailsTheJobAndLeavesNoHalfWrittenFile) {
  engine::DiskFaults faults;
  faults.SetFull(true);
  EXPECT_THAT(BakeInto("out", {Text("a", "1")}).errors, ElementsAre(AllOf(StartsWith("a: "), HasSubstr("No space"))));
  // Asks for an empty folder and not just for a missing "a", so a leftover under a temporary name
  // would fail the test too. A folder that does not exist would make is_empty throw.
  EXPECT_TRUE(is_empty(_root / "out"));
}

TEST_F(BakeryTest, ABadPictureFailsAndNamesItsLevel) {
  const std::string open = R"(<svg width="100" height="100">)";
  WriteFile(_root / "packages/package-lock.json", "");
  // Links the real packages beside the test's own drawings, so that both kinds of picture name can
  // be looked up. The folder for the link exists once the lock file has been written.
  create_directory_symlink(Path(VANTORO_ASSET_DIR) / "packages/node_modules", _root / "packages/node_modules");
  WriteFile(_root / "own/broken.svg", open + "<g></svg>");
  WriteFile(_root / "own/blank.svg", open + "</svg>");
  // The centres are about 141 apart and the radii add up to 40, so the circles cannot touch and no
  // single outline holds both.
  WriteFile(_root / "own/apart.svg", open + R"(<circle r="20"/><circle cx="100" cy="100" r="20"/></svg>)");
  const Library library(_root);
  const std::pair<std::string, std::string> cases[] = {{"noto:no-such-thing", "unknown picture"},
                                                       {"own:broken", "does not parse"},
                                                       {"own:blank", "empty"},
                                                       {"own:apart", "no single closed outline"}};
  for (const auto& [picture, complaint] : cases) {
    Jobs jobs;
    AddLevelJobs(jobs, ParseLevelList("space-level-3\t" + picture), library);
    EXPECT_THAT(BakeInto("out", jobs).errors, ElementsAre(AllOf(HasSubstr("space-level-3"), HasSubstr(complaint))));
  }
}

TEST_F(BakeryTest, ABundleHoldsItsLevelAndPackAndIsAtMostOneMegabyte) {
  // The second level alone has 1 << 20 = 1048576 bytes, so whatever the bundle adds to it goes
  // over the limit. Its name begins with that of the first level, which would show up a mix-up by
  // prefix.
  const Jobs files = {Text("levels/space-level-1/a", "mine"),
                      Text("levels/space-level-12/a", std::string(1 << 20, 'x')),
                      Text("packs/space/level/sky", "shared"), Text("packs/space/gallery", "unneeded")};
  // The bundle jobs need the versions that the first bake returns, so the resources have to be
  // baked before.
  const BakedFolder resources{_root / "out", BakeInto("out", files).versions};
  const auto levels = ParseLevelList("space-level-1\town:a\nspace-level-12\town:b");
  // One error means that the first level's bundle did not take in the large file of level 12.
  EXPECT_THAT(BakeInto("site", BundleJobs(levels, resources, {"app", 7})).errors,
              ElementsAre(StartsWith("space-level-12.bundle")));
  EXPECT_THAT(ReadFile(_root / "site/cdn/app/ios/7/space-level-1.bundle"),
              AllOf(HasSubstr(R"("scenes":["levels/space-level-1"])"), HasSubstr("mine"), HasSubstr("shared"),
                    Not(HasSubstr("unneeded"))));
}

TEST(ContactSheets, AreBakedAgainWhenALevelIsRenumbered) {
  const Library library(VANTORO_ASSET_DIR);
  const auto inputs = [&](const std::string& list) {
    return ContactSheetJobs(ParseLevelList(list), library).front().inputs;
  };
  // Picture and pack are the same and just the number differs, so the number itself must be among
  // the inputs for the sheet to be baked again.
  EXPECT_NE(inputs("space-level-1\tnoto:cat"), inputs("space-level-12\tnoto:cat"));
}

TEST(LevelChecks, CatchEachBrokenRule) {
  const Level good = MakeLevel({"animals-level-2", "animals", 2, "noto:cat"}, Library(VANTORO_ASSET_DIR));
  const std::pair<const char*, void (*)(Level&)> cases[] = {
      {"one closed line", [](Level& level) { level.colour(level.colour.width / 2, level.colour.height / 2) = {}; }},
      {"fills the figure in",
       [](Level& level) { ForEachCell(level.figure, [&](int x, int y) { level.figure(x, y) &= x % 2; }); }},
      {"dot is off the screen", [](Level& level) { level.dots[0].y = 500; }},
      {"dots overlap", [](Level& level) { level.dots[3] = level.dots[0] + Point(100, 0); }},
      {"not six pieces", [](Level& level) { level.puzzle.pieces.pop_back(); }},
      {"not connected",
       [](Level& level) {
         // Clears one whole row across the middle, which cuts the piece into an upper and a lower
         // part.
         Image& image = level.puzzle.pieces[0].sprite.image;
         std::fill_n(&image(0, image.height / 2), image.width, Pixel{});
       }},
      {"under 8 %",
       [](Level& level) {
         // A solid square is in one part, so its small area is what has to be noticed.
         level.puzzle.pieces[0].sprite.image = Image(50, 50, {0, 0, 0, 255});
       }},
      {"cover the picture", [](Level& level) { level.puzzle.pieces[0].sprite.position.x += 1; }},
      {"piece is off the screen", [](Level& level) { level.restingPlaces[0].x = -700; }},
      {"back button",
       [](Level& level) {
         // Must be rejected for the button's sake, not for leaving the screen as x = -700 is
         // above.
         level.restingPlaces[0] = {-520, -340};
       }},
      {"touches the picture",
       [](Level& level) {
         level.restingPlaces[0] = {0, 0};
       }},
      {"pieces overlap", [](Level& level) { level.restingPlaces[0] = level.restingPlaces[1]; }}};
  for (const auto& [complaint, spoil] : cases) {
    // Every case spoils a fresh copy, so the faults do not add up.
    Level level = good;
    spoil(level);
    // Some changes may break more than one rule, so the order of the checks in CheckLevel decides
    // which complaint comes out. Reordering them can fail a case here.
    EXPECT_THAT([&] { CheckLevel(level); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace baker
