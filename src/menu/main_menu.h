#pragma once

#include "content/pack_menu.h"
#include "engine/ui/button.h"
#include "menu/menu_scrollview.h"
#include "menu/pack_animator_utility.h"

class BundlesNamesHolder;

namespace NewMenu {

// The carousel of packs. Each item carries a BundlesNamesHolder, and its first child is the card that is tapped.
class MainMenu : public EngineUtils::CustomScrollView::MenuScrollview, public PackMenu {
 public:
  static inline engine::Ref<MainMenu> Instance;
  // Between the rectangles of two items, in canvas units.
  static constexpr float kItemSpacing = 300;

  engine::Ref<engine::AudioClip> backgroundMainMenuSound;
  PackAnimSettings packAnimSettings;
  ObjectRef forParents;
  // Off during the entrance and once the screen is leaving.
  ObjectRef eventSystems;
  std::vector<engine::Ref<engine::Button>> uiButtons;
  PackAnimatorUtility packAnimator;
  // The screen is on its way to the gallery.
  bool isClicked = false;
  std::vector<ObjectRef> menuItems;
  Pack downloadingPack = Pack::None;
  // Each carries a PackInfoProvider.
  std::vector<ObjectRef> _downloadPackMenuItems;

  // The name of the centred pack, and its card.
  std::string GetObjectInCenter() const;
  ObjectRef CurrentObject() const { return GetCurrentObjectInCenter()->Child(0); }
  // The index of the pack that the last screen left in the preferences, which is then forgotten; else 0.
  int CurrentIndex();
  void SilentScrollToItem(int i);
  void ForParentsButtonClick();

  // Leaving for the gallery: BeginLeaving, the cards' exit, then LoadGallery.
  void BeginLeaving();
  void TurnOffButtons() { SetButtonsInteractable(false); }
  void MoveUIElementsOnGalleryLoad();
  void PackAnimatorEndAnimation() { StartTask(PlayExit()); }
  static void LoadGallery(const std::string& packName);

  void DisableDownloadingPacks() override;
  void SetDownloadingPack(Pack pack) override { downloadingPack = pack; }
  std::vector<std::string> DownloadPackNames() const override;
  void CopyDataToBackgroundDownloader();

 protected:
  void Created() override;
  void Enabled() override;
  void Start() override;
  void Destroyed() override;

  void OnInnerItemClicked(ObjectRef menuItem) override;
  void OnItemClicked(ObjectRef) override {}
  void OnItemPressed(ObjectRef) override {}
  void OnItemReleased(ObjectRef) override {}
  void OnInnerItemPressed(ObjectRef) override {}
  void OnInnerItemReleased(ObjectRef) override {}

 private:
  void SetButtonsInteractable(bool on);
  engine::Task EnableButtonsSoon();
  engine::Task EnableInputAfterEntrance();
  engine::Task MoveOnAfterFinishedPack();
  void OnClick_EscapeFromMenu();
  void OpenParentsArea();

  engine::Task OpenCenteredPack();
  engine::Task PlayExit() { return packAnimator.EndAnimation("OutC", "OutR", "OutL"); }
  void DownloadTappedPack(BundlesNamesHolder& item);
  void CallCDN(ObjectRef menuItem, Pack pack);
  void StartDownload(BundlesNamesHolder& item);
};

}  // namespace NewMenu
