/*
 * Serves one edition of the shelf and of the parents' content from the loopback server. Both
 * services take two steps: a metadata document gives a hash and the address of a content document,
 * which in turn names the pictures. Publish fills the templates above with the number of the
 * edition and answers for documents and pictures together, so that what a document names can be
 * fetched.
 */
#include "soak_fixture.h"

#include <cstdlib>

#include "engine/render/bitmap.h"

using namespace engine;

namespace {

// "#" stands for the edition.
constexpr std::string_view kShelfContent = R"({"badge": "badge.png", "apps": [
  {"bundleId": "com.example.a", "title": "Farm #", "description": "Feed the animals.", "icon": "com.example.a-icon.png",
   "banner": "banner-#.png", "url": "https://example.com/a", "score": 2},
  {"bundleId": "com.example.b", "title": "Rocket", "description": "Count to ten.", "icon": "com.example.b-icon.png",
   "banner": "banner.png", "url": "https://example.com/b", "score": 1}]})";

constexpr std::string_view kParentsContent = R"({
  "homepage": {"title": "Studio #", "description": "Our <link=\"terms\">terms</link>.", "md5": "m-#", "path": "team.png"},
  "cross-promotion": [{"title": "Paint", "description": "Colour in.", "url": "https://example.org", "button_title": "Get",
    "attachments": [{"md5": "m-badge", "path": "badge.png"}, {"md5": "m-banner", "path": "banner.png"}]}],
  "faq": [{"question": "Is it free?", "answer": "Yes."}]})";

std::string OfEdition(std::string_view document, int edition) {
  std::string text(document);
  // The edition becomes a single character, so it has to lie from 0 to 9: 2 turns "banner-#.png"
  // into "banner-2.png".
  std::ranges::replace(text, '#', char('0' + edition));
  return text;
}

std::string Picture(int shade) { return Bitmap(48, 32, {uint8_t(shade * 80), 170, 240, 255}).EncodePng(); }

}  // namespace

void SoakTest::Publish(int edition) {
  const auto meta = [&](const std::string& document) {
    // The edition itself stands in for the hash, so another edition means another "md5" while the
    // addresses stay the same.
    return fmt::format(R"({{"md5": "{}", "root": "{}", "data": "{}"}})", edition, server.Url("/files"),
                       server.Url(document));
  };
  server.Answer("/shelf/v3/android/metadata.en.json", meta("/files/content.json"));
  server.Answer("/files/content.json", OfEdition(kShelfContent, edition));
  server.Answer("/parents/android/meta.json", meta("/files/data.json"));
  server.Answer("/files/data.json", OfEdition(kParentsContent, edition));
  for (const std::string name : {"badge", "banner", "com.example.a-icon", "com.example.b-icon"}) {
    server.Answer("/files/" + name + ".png", Picture(0));
  }
  // The banner gets a new path with the edition. The team picture keeps its path and changes its
  // bytes, so there the "md5" in the document, "m-1" and then "m-2", is what tells the editions
  // apart.
  for (const char* path : {"/files/banner-#.png", "/files/team.png"}) {
    server.Answer(OfEdition(path, edition), Picture(edition));
  }
}

int FromEnvironment(const char* name, int fallback) {
  // A variable that is set but does not begin with a number makes std::stoi throw; the fallback is
  // for an unset one.
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : fallback;
}
