#include "scenes/catalog.h"

#include "engine/core/resources.h"
#include "scenes/developer/audio_scenes.h"
#include "scenes/developer/bundle_intro_scene.h"
#include "scenes/developer/bundle_scenes.h"
#include "scenes/developer/fader_scene.h"
#include "scenes/developer/language_scenes.h"
#include "scenes/developer/menu_scenes.h"
#include "scenes/gallery/gallery_scene.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/slicer_scene.h"
#include "scenes/menu/main_menu_scene.h"
#include "scenes/parents/parents_assets.h"
#include "scenes/parents/parents_scene.h"
#include "scenes/shelf/shelf_scenes.h"
#include "scenes/shell/first_scene.h"
#include "scenes/shell/transition_canvas.h"
#include "scenes/toolkit/sample_asset.h"
#include "scenes/toolkit/screen_transition_canvas.h"
#include "scenes/toolkit/toolkit_scene.h"

using namespace engine;

void RegisterCatalog() {
  // The first scene comes first.
  Scenes::Register("Intro", BuildFirstScene);

  // The child's road.
  Scenes::Register("MainMenu_Remaster", BuildMainMenu);
  Scenes::RegisterAlias("MainMenu", "MainMenu_Remaster");
  Scenes::Register("Gallery", BuildGallery);
  RegisterLevels();

  // For grown-ups.
  Scenes::Register("ForParents", BuildParentsScene);
  Scenes::Register("ShelfScene", BuildShelfScene);
  Scenes::Register("ShelfForParents", BuildShelfForParentsScene);

  // Templates and settings assets.
  RegisterParentsAssets();
  Resources::RegisterTemplate("SceneTransitionCanvas", BuildSceneTransitionCanvas);
  Resources::RegisterTemplate("ScreenTransitionCanvas", BuildScreenTransitionCanvas);
  RegisterToolkitSampleAsset();
  RegisterBundlesControllerAsset();

  // Developer scenes, opened with --scene.
  Scenes::Register("PackTitles", BuildPackTitlesScene);
  Scenes::Register("TitlePictures", BuildTitlePicturesScene);
  Scenes::Register("TestScroll", BuildTestScrollScene);
  Scenes::Register("Slicer", BuildSlicerScene);
  Scenes::Register("ForParentsDeveloper", BuildParentsDeveloperScene);
  Scenes::Register("Toolkit", BuildToolkitScene);
  Scenes::Register("GalleryFader", BuildFaderScene);
  Scenes::Register("AudioTest", BuildAudioTestScene);
  Scenes::Register("GameTest", BuildGameTestScene);
  Scenes::Register("BundleTest", BuildBundleTestScene);
  Scenes::Register("BundleIcons", BuildBundleIconsScene);
  Scenes::Register("BundleIntro", BuildBundleIntroScene);
  Scenes::Register("BackgroundDownload", BuildBackgroundDownloadScene);
  Scenes::Register("LanguageSwitch", BuildLanguageSwitchScene);
  Scenes::Register("LocaleSample", BuildLocaleSampleScene);
}

void LaunchGame() {
  PreloadFirstScene();
  RegisterCatalog();
  if (const auto scenes = Scenes::Names(); !scenes.empty()) Scenes::Load(scenes.front());
}
