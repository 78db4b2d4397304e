#include "scenes/shell/first_scene.h"

#include "engine/core/service.h"
#include "engine/core/settings.h"
#include "engine/locale/catalogue.h"
#include "engine/render/texture.h"
#include "localization/language_changer.h"
#include "localization/locale_helper.h"
#include "scenes/content/bundle_controllers.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/stage.h"
#include "scenes/services/app_services.h"
#include "shell/audio/button_click_handler.h"
#include "shell/audio/mute_background_music_listener.h"
#include "shell/custom_app_controller.h"
#include "shell/escape_button_click_handler.h"
#include "startup/intro_scene.h"

using namespace engine;

namespace {

// Held only until the intro has them too.
RunScoped<std::vector<std::shared_ptr<Texture>>> preloaded;

void AddLanguageChoice() {
  Object& language = Object::Create("Language");
  language.Add<LocaleHelper>();
  language.Add<LanguageChanger>();
}

void AddPersistentObjects() {
  AddBundleControllers();
  Object::Create("Back Key").Add<Vantoro::engine_utils::BackButton::EscapeButtonClickHandler>();
  Object::Create("Click Sound").Add<ButtonClickHandler>().clickSound = AudioClip::Load("sounds/click");
  Object::Create("Mute Listener").Add<MuteBackgroundMusicListener>();
  Object::Create("App Controller").Add<CustomAppController>().GetObject().KeepAcrossScenes();
}

}  // namespace

void PreloadFirstScene() {
  for (const char* picture : {"intro/meadow", "intro/rainbow"}) preloaded->push_back(Texture::Load(picture));
}

void AddIntroStage() {
  // The mascot lands on the meadow along the window's lower edge: an upright window's spare room goes to the sky.
  AddLandscapeCamera(ViewPlace::OnTheLowerEdge);
  AddBackdrop("intro/backdrop");
  preloaded->clear();
}

void ConfigureStartUp(EngineUtils::InitialSettings& startUp) {
  startUp.skeletonDataAsset = SkeletonData::Load("skeletons/mascot");
  for (const char* clip : {"sounds/bg", "sounds/intro-1", "sounds/intro-2", "sounds/intro-3"}) {
    startUp.audioFiles.push_back(AudioClip::Load(clip));
  }
  startUp.locAppTitleKey = locale::kAppNameTerm;
  startUp._restoreSoundVolume = true;
  // Otherwise a palm resting on the screen would shut out every finger.
  startUp._multitouchInitialState = true;
}

void BuildFirstScene() {
  AddIntroStage();
  // Ahead of start-up, whose controllers ask for the language.
  AddLanguageChoice();
  auto& startUp = Object::Create("Start-up").Add<EngineUtils::IntroScene>();
  ConfigureStartUp(startUp);
  // Only the first time: going back from that scene leads here again, and must end in the menu and not in a circle.
  static RunScoped<bool> hasRun;
  if (!std::exchange(*hasRun, true) && !Settings::Current().scene.empty())
    startUp.sceneToLoad = Settings::Current().scene;
  AddPersistentObjects();
  AddAppServices();
}
