#include <ranges>

#include "engine/render/image.h"
#include "localization/locale_helper.h"
#include "parents_test.h"
#include "scenes/parents/widgets.h"

using namespace engine;
using namespace testing;

namespace {

// Those of the journey through the child's screens, and the wide monitors.
constexpr struct {
  int width, height;
} kShapes[] = {{1080, 2400}, {1080, 1920}, {1024, 768},  {1920, 1080},
               {2400, 1080}, {2560, 1080}, {3440, 1440}, {5120, 1440}};
constexpr const char* kPages[] = {"Home", "About us", "FAQ", "Settings", "Downloads"};
// In screen pixels.
constexpr float kRounding = 0.5f;

Rect OnScreen(const Object& object, const Rect& local) {
  return Camera::Main().WorldToScreenMatrix().Bounds(object.LocalToWorld().Bounds(local));
}

bool Holds(const Rect& outer, const Rect& inner) {
  const Rect room = outer.Grown(kRounding);
  return room.Contains(inner.min) && room.Contains(inner.max);
}

std::string Overhang(const Rect& outer, const Rect& inner) {
  return fmt::format("by {:.1f} left, {:.1f} right, {:.1f} below, {:.1f} above", outer.min.x - inner.min.x,
                     inner.max.x - outer.max.x, outer.min.y - inner.min.y, inner.max.y - outer.max.y);
}

// The nearest picture around the text within its page: a card, a pill, a row of the settings.
const Image* CardOf(const Text& text) {
  for (const Object* object = text.GetObject().Parent(); object; object = object->Parent()) {
    if (object->name.ends_with("-page")) return nullptr;
    if (const auto* image = object->Find<Image>()) return image;
  }
  return nullptr;
}

// Enough of a text to tell it, cut between characters.
std::string Beginning(std::string_view text) {
  constexpr size_t kLength = 40;
  size_t end = std::min(text.size(), kLength);
  while (end < text.size() && (text[end] & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end));
}

bool PathHas(const Text& text, std::initializer_list<std::string_view> words) {
  const std::string path = text.GetObject().Path();
  return std::ranges::any_of(words, [&](std::string_view word) { return path.find(word) != std::string::npos; });
}

// Paragraphs keep body size, and a heading or title, which stands above one, is never smaller.
bool IsBelowBodySize(Text& text) {
  return PathHas(text, {"paragraph", "answer", "heading", "title"}) && text.Layout().fontSize < parents_ui::kBody.size;
}

// A text of the shown page, on the screen.
struct Shown {
  Text* text;
  Rect box;
  Rect ink;
  std::string name;
};

class ParentsTextFitTest : public ParentsTest {
 protected:
  // What is wrong with the texts of the page that is shown, each named with `where`.
  static std::vector<std::string> Misfits(const std::string& where) {
    std::vector<Shown> texts;
    for (Text* text : Named("pages").FindAllInChildren<Text>()) {
      if (text->text.empty()) continue;
      const Object& object = text->GetObject();
      const std::string name = fmt::format("{} {} \"{}\"", where, object.Path(), Beginning(text->text));
      texts.push_back({text, OnScreen(object, text->LocalBounds()), OnScreen(object, text->TextBounds()), name});
    }
    std::vector<std::string> misfits;
    if (texts.size() < 5) misfits.push_back(where + " shows almost nothing");
    for (auto one = texts.begin(); one != texts.end(); ++one) {
      if (!Holds(one->box, one->ink))
        misfits.push_back(one->name + " leaves its rectangle " + Overhang(one->box, one->ink));
      if (const Image* card = CardOf(*one->text)) {
        const Rect cardBox = OnScreen(card->GetObject(), card->LocalBounds());
        if (!Holds(cardBox, one->ink)) misfits.push_back(one->name + " leaves its card " + Overhang(cardBox, one->ink));
      }
      if (IsBelowBodySize(*one->text)) {
        misfits.push_back(fmt::format("{} is drawn at {:.1f}", one->name, one->text->Layout().fontSize));
      }
      for (const Shown& other : std::ranges::subrange(std::next(one), texts.end())) {
        if (one->box.Grown(-kRounding).Overlaps(other.box)) misfits.push_back(one->name + " overlaps " + other.name);
      }
    }
    return misfits;
  }
};

TEST_F(ParentsTextFitTest, EveryTextOfEveryPageHoldsWhatItDrawsWithinItsCardInEveryLanguageAndShape) {
  std::set<LocaleHelper::SupportedLanguage> seen;
  std::vector<std::string> misfits;
  for (const auto& [tag, language] : LocaleHelper::languageMapping) {
    if (!seen.insert(language).second) continue;
    settings.locale = tag;
    // The developer's parents' area also has the Downloads page and every row of the settings.
    Visit("ForParentsDeveloper");
    Open("FAQ");
    UnfoldEveryQuestion();
    for (const auto& [width, height] : kShapes) {
      Resize(width, height);
      for (const char* page : kPages) {
        Open(page);
        std::ranges::move(Misfits(fmt::format("{} {}x{} {}:", tag, width, height, page)), std::back_inserter(misfits));
      }
    }
  }
  constexpr size_t kShown = 40;
  std::string first;
  for (const std::string& misfit : misfits | std::views::take(kShown)) first += misfit + "\n";
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " misfits, of which the first:\n" << first;
  EXPECT_EQ(seen.size(), 42u);
}

}  // namespace
