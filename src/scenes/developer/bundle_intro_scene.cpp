#include "scenes/developer/bundle_intro_scene.h"

#include "content/asset_bundle_manager.h"
#include "engine/core/resources.h"
#include "scenes/kit/fill_bar.h"
#include "scenes/kit/stage.h"
#include "scenes/shell/first_scene.h"
#include "startup/custom_intro_scene.h"

using namespace engine;
using namespace EngineUtils;

void BuildBundleIntroScene() {
  AddIntroStage();
  Object& canvas = Object::Create("Canvas");
  MakeCanvas(canvas);
  Object& object = Object::Create("Start-up");
  object.Add<AssetBundleManager>();
  auto& startUp = object.Add<CustomIntroScene>();
  ConfigureStartUp(startUp);
  startUp.CanvasGO = canvas;
  startUp.progresBarPrefab = FillBar(800, 70);
}

void RegisterBundlesControllerAsset() {
  Resources::RegisterAsset<BundlesController>(BundlesController::kResource, [] {
    return std::make_shared<BundlesController>(BundlesController{.productName = "vantoro"});
  });
}
