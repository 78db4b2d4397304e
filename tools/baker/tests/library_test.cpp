/*
 * Checks that a drawing which shows another one is inlined with the other's content and gets a new
 * fingerprint when that content changes.
 */
#include "picture/library.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace baker {
namespace {

using testing::HasSubstr;

// Builds a root with the real packages linked in and an empty lock file; each test adds its own
// drawings.
class LibraryTest : public testing::Test {
 protected:
  LibraryTest() {
    WriteFile(_root / "packages/package-lock.json", "");
    create_directory_symlink(Path(VANTORO_ASSET_DIR) / "packages/node_modules", _root / "packages/node_modules");
  }
  ~LibraryTest() override { remove_all(_root); }

  const Path _root = Path(testing::TempDir()) / ("library-" + std::to_string(getpid()));
};

TEST_F(LibraryTest, ADrawingShowsAnotherAndChangesWithIt) {
  const auto draw = [&](const std::string& colour) {
    WriteFile(_root / "drawings/packs/card.svg",
              R"(<svg width="10" height="10"><rect width="10" height="10" fill=")" + colour + R"("/></svg>)");
  };
  const std::string cover = R"(<svg width="20" height="20"><image href="drawing:packs/card" width="20"/></svg>)";
  // Made before the card is drawn and kept throughout, so the library has to notice files that
  // appear or change later.
  const Library library(_root);
  draw("#ff0000");
  const std::string red = library.Fingerprint(cover);
  EXPECT_THAT(library.Inline(cover), HasSubstr(R"(fill="#ff0000")"));
  draw("#00ff00");
  // The cover's own text is the same as before; the card's new colour alone must change the
  // fingerprint.
  EXPECT_NE(library.Fingerprint(cover), red);
  try {
    library.Inline(R"(<svg><image href="drawing:packs/none"/></svg>)");
    // Reached if nothing was thrown. It records a failure without throwing, so the handler below
    // does not swallow it.
    ADD_FAILURE() << "a missing drawing was taken";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr(R"(unknown picture "drawing:packs/none")"));
  }
}

}  // namespace
}  // namespace baker
