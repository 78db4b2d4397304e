/*
 * Plays the shelf service for the tests: it draws pictures, builds the documents and serves them
 * from loopback. The constructor provides the meta document and the badge, and the content follows
 * when a test publishes it, which has to happen before the fetch can finish. Making an entry for
 * an app also serves its pictures, so an entry and its files cannot drift apart. The installed
 * apps are remembered here and put on the device again at each launch.
 */
#include "shelf_fixture.h"

#include "engine/core/resources.h"
#include "engine/device/scripted_device.h"
#include "engine/store/files.h"
#include "shelf/shelf_data.h"

using namespace engine;
using EngineUtils::Shelf::ShelfData;

namespace {

struct Look {
  const char* title;
  const char* description;
  const char* picture;
  uint32_t color;
};
constexpr Look kLooks[] = {
    {"Farm Friends", "Feed the animals, hear their voices and tuck them in at night.", "animals-level-1", 0x8fd873},
    {"Rocket Counting", "Count to ten and lift off!", "space-level-1", 0x6c55e0},
    {"Little Bakery", "Mix, bake and decorate cakes for hungry guests.", "sweets-level-2", 0xff9ec4},
    {"Deep Sea Shapes", "Sort shapes and colours under the waves.", "underwater-level-3", 0x46b8f0},
    {"The Very Long Adventures of a Small Dinosaur",
     "A description that goes on and on, far beyond what any card could hold, with <b>tags</b> in it, and then some "
     "more words, and still more after those, until nobody is reading any longer.",
     "dinosaurs-level-1", 0xffc84a},
    {"Castle Stories", "Bedtime tales to tap along with.", "fairy_tales-level-4", 0xc79bff},
};

std::string Resource(const std::string& file) { return files::Read(Settings::OfBuild().resourceDir / file).value(); }

// A gallery icon in the middle of a coloured ground.
std::string Picture(const Look& look, int width, int height) {
  const Bitmap figure = Bitmap::Decode(Resource(fmt::format("icons/{}-colour.png", look.picture))).value();
  Bitmap picture(width, height, Color::Hex(look.color).ToBytes());
  for (int y = 0; y < figure.height; ++y) {
    for (int x = 0; x < figure.width; ++x) {
      const Color32 pixel = figure.At(x, y);
      // Pixels are replaced, not blended, so the faint ones at the edge are left out. The offsets
      // centre the figure: one 200 wide starts at x = 156 in a picture 512 wide. A figure larger
      // than the picture would give negative positions.
      if (pixel.a > 200) picture.At(x + (width - figure.width) / 2, y + (height - figure.height) / 2) = pixel;
    }
  }
  return picture.EncodePng();
}

}  // namespace

// Only the English Android address is answered here. A test for another store or language has to
// serve its own meta document or rely on the fallback to English.
ShelfTest::ShelfTest() {
  settings.services = server.Url();
  server.Answer(kEnglishMeta, Meta("first"));
  server.Answer("/files/badge.png", Resource("ui/shelf-badge.png"));
}

// Adds no app, but puts those of earlier calls on the device that is current at this launch.
void ShelfTest::Launch() { Install(""); }

void ShelfTest::Install(std::string_view apps) {
  _installed += apps;
  for (const char app : _installed) ScriptedDevice::Current().installed.insert(Id(app));
}

std::string ShelfTest::Meta(const std::string& hash) const {
  return Json(Json::Object{{"md5", hash}, {"root", server.Url("/files")}, {"data", server.Url(kContent)}}).Dump();
}

Json ShelfTest::App(char app, Json::Object changes) {
  // The letters go round the six looks, so "g" looks like "a" again. A character before "a" has no
  // place in this.
  const Look& look = kLooks[size_t(app - 'a') % std::size(kLooks)];
  const std::string icon = Id(app) + "-icon.png", banner = Id(app) + "-banner.png";
  server.Answer("/files/" + icon, Picture(look, 256, 256));
  server.Answer("/files/" + banner, Picture(look, 512, 250));
  Json::Object entry{{"bundleId", Id(app)}, {"title", look.title}, {"description", look.description},
                     {"icon", icon},        {"banner", banner},    {"url", "https://example.com/" + Id(app)}};
  // The changes are appended, so a changed member stands in the entry twice, and the later one has
  // to win when it is read.
  entry.insert(entry.end(), changes.begin(), changes.end());
  return entry;
}

void ShelfTest::Publish(std::string_view apps) {
  Json::Array entries;
  // The size is read before the entry is added, so "ab" gets the scores 20 and 10, and the last
  // app still gets 10.
  for (const char app : apps) entries.push_back(App(app, {{"score", 10 * int(apps.size() - entries.size())}}));
  Publish(entries);
}

void ShelfTest::Publish(Json::Array entries) {
  server.Answer(kContent, Json(Json::Object{{"badge", "badge.png"}, {"apps", std::move(entries)}}).Dump());
}

void ShelfTest::StartFetch() {
  // The restart comes first so that the new data object begins with fresh state and the current
  // settings.
  Restart();
  Object::Create("shelf data").Add<ShelfData>();
}

bool ShelfTest::AwaitData() {
  // The badge is awaited by itself, next to the flag for the items. Both are read anew at each
  // check, since they change while the network is served.
  return AwaitNetwork([] { return *ShelfData::isAllShelfItemsDownloaded && *ShelfData::badgeSprite; });
}
