/*
 * Drives the game through menu, download and gallery while a loopback server plays the network.
 * The constructor points the services at that server and serves the build's site from it, before a
 * test starts the app. Helpers that depend on a download wait with AwaitNetwork, the others step
 * game time. Those that give a bool or a title leave the verdict to the test; the rest throw when
 * a pack, a level or the gallery is not there.
 */
#include "support/delivery_fixture.h"

#include "content/bundle_content_manager.h"
#include "engine/device/alerts.h"
#include "engine/store/files.h"
#include "menu/gallery/game_button.h"
#include "menu/main_menu.h"

using namespace engine;

DeliveryTest::DeliveryTest() {
  settings.builtIn = {"animals"};
  settings.services = server.Url();
  server.ServeFolder("/", SiteFolder());
}

void DeliveryTest::OpenMenu() {
  Start();
  StepSeconds(2);
}

void DeliveryTest::Centre(const std::string& pack) {
  NewMenu::MainMenu& menu = *NewMenu::MainMenu::Instance;
  for (int i = 0; i < int(menu.menuItems.size()); ++i) {
    // Compared by address, so this must be the very object that Item finds. A pack that is not
    // among the menu's items leaves the menu where it was.
    if (menu.menuItems[size_t(i)] == &Item(pack).GetObject()) menu.SilentScrollToItem(i);
  }
  StepSeconds(1);
}

void DeliveryTest::TapCard(const std::string& pack) {
  Centre(pack);
  Tap(Named("card-" + pack));
}

BundlesNamesHolder& DeliveryTest::Item(const std::string& pack) {
  for (auto* item : Scenes::FindAll<BundlesNamesHolder>(true)) {
    if (item->packName == pack) return *item;
  }
  throw std::runtime_error("no pack item " + pack + " in " + Scenes::ActiveName());
}

void DeliveryTest::DownloadToGallery(const std::string& pack) {
  // However fast the network is, the child has to have waited for two seconds.
  server.Break(".bundle", Fault::Hold);
  TapCard(pack);
  StepSeconds(2);
  server.Release();
  if (!AwaitScene("Gallery")) throw std::runtime_error("the gallery of " + pack + " did not open");
}

bool DeliveryTest::AwaitScene(const std::string& scene) {
  return AwaitNetwork([&] { return Scenes::ActiveName() == scene; }) && Reach(scene);
}

void DeliveryTest::TapLevel(const std::string& pack, int level) {
  StepSeconds(3);
  const std::string scene = fmt::format("{}-level-{}", pack, level);
  // A short carousel has copies of its pages.
  for (const GameButton* button : TappableLevels()) {
    // TappableLevels has left out the copies that a tap would not reach, so the first match will
    // do.
    if (button->SceneNameToLoad() == scene) return Tap(*button);
  }
  throw std::runtime_error(fmt::format("level {} of {} is not on screen", level, pack));
}

std::vector<const GameButton*> DeliveryTest::TappableLevels() {
  std::vector<const GameButton*> tappable;
  for (const GameButton* button : Scenes::FindAll<GameButton>()) {
    const Object* touched = ObjectAt(*button);
    // The tap may land on a child of the button, such as its picture. Something else lying over
    // the button rules it out.
    if (touched && touched->IsUnder(button->GetObject())) tappable.push_back(button);
  }
  return tappable;
}

bool DeliveryTest::AwaitDownloadOf(const std::string& key) {
  // Earlier requests count too: if the key was asked for before this call, the wait ends at once.
  return AwaitNetwork([&] { return Downloads(key) > 0; });
}

int DeliveryTest::CachedLevels(Pack pack) {
  return int(std::ranges::count_if(LevelNamesOf(pack), BundleContentManager::IsBundleDownloaded));
}

int DeliveryTest::PartialFiles() const {
  const auto isPartial = [](const files::Path& file) { return file.extension() == ".partial"; };
  return int(std::ranges::count_if(files::List(dataDir.Path() / "files/bundles"), isPartial));
}

std::string DeliveryTest::CloseAlert() {
  // Taken before Answer, after which the alert may be gone.
  const std::string title = Alerts::Current() ? Alerts::Current()->title : "";
  Alerts::Answer(0);
  return title;
}

std::string DeliveryTest::AwaitAlert() {
  std::string title;
  // The condition itself closes the alert, so the title has to be kept outside it. An alert with
  // an empty title would be closed and the wait would go on.
  return AwaitNetwork([&] { return !(title = CloseAlert()).empty(); }) ? title : "";
}

std::string DeliveryTest::CdnPath(const std::string& file) const {
  return fmt::format("/cdn/{}/android/{}/{}", settings.applicationId, settings.buildNumber, file);
}

std::string DeliveryTest::SiteFile(const std::string& file) const {
  // Joined as strings because CdnPath starts with a slash: the path operator would take it as
  // absolute and drop the site folder.
  return files::Read(SiteFolder().string() + CdnPath(file)).value();
}

std::filesystem::path DeliveryTest::SiteFolder() const {
  return std::filesystem::weakly_canonical(settings.resourceDir / "../../site");
}
