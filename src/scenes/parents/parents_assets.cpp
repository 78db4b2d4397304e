/*
 * Tells Resources how to make the assets of the parents' area, each under the path by which other
 * code loads it. RegisterParentsAssets has to run before a page or scene is built, since the
 * builders and AllPages load by these paths. The table kPages drives both the registration of the
 * pages and the list that AllPages returns.
 */
#include "scenes/parents/parents_assets.h"

#include "engine/core/resources.h"
#include "engine/locale/catalogue.h"
#include "scenes/parents/pages.h"
#include "toolkit/sound_player.h"

using namespace engine;
using namespace parents_ui;
using namespace VantoroUtils::VTToolkitAppIntegration::ForParents;
using VantoroUtils::VTToolkitUIElements::UIKit::UIKitSounds;

namespace {

constexpr struct PageRow {
  const char* name;
  // Serves several ends: "faq" gives the asset path "parents/pages/faq" and the icon
  // "parents/menu-faq", and is stored in the page's data.
  const char* term;
  Object& (*build)(Object&);
} kPages[] = {
    {"Home", "home", BuildHomePage},
    {"About us", "about-us", BuildAboutUsPage},
    {"FAQ", "faq", BuildFaqPage},
    {"Settings", "settings", BuildSettingsPage},
    {"Downloads", "downloads", BuildDownloadsPage},
};

std::string PagePath(std::string_view term) { return "parents/pages/" + std::string(term); }

std::shared_ptr<PageData> MakePage(const PageRow& row) {
  const Sprite icon = Sprite::Load(std::string("parents/menu-") + row.term);
  return std::make_shared<PageData>(PageData{row.name, row.term, icon, row.build});
}

// Loads two page assets, which RegisterParentsAssets registers after this function, so it must not
// run before that registration is complete. A hidden page is still registered and still listed by
// AllPages.
std::shared_ptr<ForParentsSettings> MakeShippedSettings() {
  const auto settings = std::make_shared<ForParentsSettings>();
  settings->ActivePage = Resources::Load<PageData>(PagePath("home"));
  settings->HiddenPages = {Resources::Load<PageData>(PagePath("downloads"))};
  settings->HasSFXSwitch = true;
  settings->_hasOwnOrientation = true;
  return settings;
}

std::shared_ptr<Pages::DownloadsContent> MakeDownloads() {
  std::vector<Pages::DownloadsIcon> icons;
  // The pack's string is both the icon's id and the folder of its cover.
  for (const std::string& pack : Settings::Current().builtIn)
    icons.push_back({pack, Sprite::Load("packs/" + pack + "/cover")});
  const auto content = std::make_shared<Pages::DownloadsContent>();
  content->SetPageContent(locale::Translate("downloads"), locale::Translate("downloads-text"), icons);
  return content;
}

std::shared_ptr<UIKitSounds> MakeSounds() {
  const auto sounds = std::make_shared<UIKitSounds>();
  sounds->SoundClick = AudioClip::Load("sounds/click");
  return sounds;
}

template <class Content>
void RegisterEmpty(std::string path) {
  Resources::RegisterAsset<Content>(std::move(path), [] { return std::make_shared<Content>(); });
}

}  // namespace

void RegisterParentsAssets() {
  Resources::RegisterAsset<ForParentsSettings>(ForParentsSettings::kResource, MakeShippedSettings);
  Resources::RegisterAsset<UIKitSounds>(kUiSounds, MakeSounds);
  Resources::RegisterAsset<Pages::DownloadsContent>(kDownloadsContent, MakeDownloads);
  // These three are the contents that the scene gives to the controller. The downloads content is
  // not among them and is filled by its own factory.
  RegisterEmpty<Pages::ProductsContent>(kProductsContent);
  RegisterEmpty<Pages::HomeContent>(kHomeContent);
  RegisterEmpty<Pages::FaqContent>(kFaqContent);
  // The lambda keeps a reference to the row and may run much later. That works because kPages
  // lives as long as the program; a local copy of the table would leave it dangling.
  for (const PageRow& row : kPages)
    Resources::RegisterAsset<PageData>(PagePath(row.term), [&row] { return MakePage(row); });
}

// The result follows the rows of kPages, so reordering the table reorders the menu.
std::vector<std::shared_ptr<PageData>> parents_ui::AllPages() {
  std::vector<std::shared_ptr<PageData>> pages;
  for (const PageRow& row : kPages) pages.push_back(Resources::Load<PageData>(PagePath(row.term)));
  return pages;
}
