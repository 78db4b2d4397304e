/*
 * Assembles the parents' scene around one ForParentsController: camera, canvas, pages area, side
 * menu and the requesters for remote content. BuildScene does the common work and returns the
 * controller, and the two public functions then differ only in the settings they give it. When the
 * screen changes shape, the watcher's event calls UpdateLayout on the canvas adjuster, the
 * controller and the menu.
 */
#include "scenes/parents/parents_scene.h"

#include "engine/core/resources.h"
#include "parents/content/parental_meta_requester.h"
#include "parents/layout/screen_shape_watcher.h"
#include "parents/layout/section_adjusters.h"
#include "scenes/kit/stage.h"
#include "scenes/parents/parents_assets.h"
#include "scenes/parents/side_menu.h"
#include "scenes/parents/widgets.h"

using namespace engine;
using namespace parents_ui;
using namespace VantoroUtils::VTToolkitAppIntegration::ForParents;
using VantoroUtils::VTToolkitUtilities::ForParents::ParentalMetaRequester;

namespace {

// A small sign in the corner: the pages are never empty, so a slow network need not keep anyone from them.
Preloader& AddPreloader(Object& pages) {
  Object& sign = AddBlock(pages, "preloader", kAccent, 44).GetObject();
  sign.Rect().Place(kBottomRight, {-68, 68}, {88, 88});
  auto& preloader = sign.Add<Preloader>();
  preloader._circle = AddIcon(sign, "spinner", kWhite).GetObject();
  return preloader;
}

// Needs controller._canvas, so BuildScene sets that first.
void AddPagesArea(ForParentsController& controller) {
  Object& pages = ShareWidth(controller._canvas->AddChild("pages"));
  Element(pages).flexibleHeight = 1;
  Image& backing = AddBlock(pages, "viewport", kClear);
  // The backing is invisible but takes raycasts, so a drag that begins between a page's items
  // still reaches the ScrollRect on the same object.
  backing.raycastTarget = true;
  Object& viewport = backing.GetObject();
  viewport.Add<RectMask>();
  viewport.Add<ScrollRect>();
  controller._pagesContainer = viewport;
  controller._viewport = viewport.Rect();
  // A child of the pages area and not of the viewport, so it is neither clipped nor scrolled with
  // a page.
  controller._preloader = AddPreloader(pages);
}

// Both requesters report to the same three controller methods: success leads to
// CheckContentUpdate, failure to LoadExistContent and a finished texture to OnTextureDownloaded.
// Each sits on a child object of its own.
WebContentRequester& AddRequester(ForParentsController& controller, std::string name) {
  auto& requester = controller.GetObject().AddChild(std::move(name)).Add<WebContentRequester>();
  requester._onRequestSuccess.Add(controller, &ForParentsController::CheckContentUpdate);
  requester._onRequestFail.Add(controller, &ForParentsController::LoadExistContent);
  requester._onTextureRequestSuccess.Add(controller, &ForParentsController::OnTextureDownloaded);
  return requester;
}

void AddRemoteContent(ForParentsController& controller) {
  controller._pagesContent = {Resources::Load<Pages::ProductsContent>(kProductsContent),
                              Resources::Load<Pages::HomeContent>(kHomeContent),
                              Resources::Load<Pages::FaqContent>(kFaqContent)};
  controller._webContentRequester = AddRequester(controller, "content-requester");
  controller._metaRequester = AddRequester(controller, "meta-requester");
  auto& meta = controller._metaRequester->GetObject().Add<ParentalMetaRequester>();
  // With no service address configured, _url keeps the value it was constructed with. The path
  // starts with a slash, so the configured address should not end in one.
  if (const std::string& services = Settings::Current().services; !services.empty()) meta._url = services + "/parents/";
  meta._fileName = "meta.json";
}

ForParentsController& BuildScene() {
  AddCamera(kPaper);
  AddEventSystem();
  Object& root = Object::Create("ForParents");
  MakeCanvas(root);
  AddClickSound(root);
  auto& canvasAdjuster = root.Add<CanvasAdjuster>();
  auto& watcher = root.Add<ScreenShapeWatcher>();

  auto& controller = root.Add<ForParentsController>();
  controller._canvas = root.AddChild("layout");
  controller._canvas->Rect().Stretch();
  controller._pagesData = AllPages();
  AddPagesArea(controller);
  MenuAdjuster& menu = AddSideMenu(controller);
  AddRemoteContent(controller);

  // Connected last, because the menu adjuster exists only once AddSideMenu has returned.
  watcher.changed.Add(canvasAdjuster, &CanvasAdjuster::UpdateLayout);
  watcher.changed.Add(controller, &ForParentsController::UpdateLayout);
  watcher.changed.Add(menu, &MenuAdjuster::UpdateLayout);
  return controller;
}

}  // namespace

// The settings given here are freshly constructed. The shipped ones are a separate asset,
// registered under ForParentsSettings::kResource.
void BuildParentsScene() { BuildScene()._settings = std::make_shared<ForParentsSettings>(); }

// Sets _useDefaultSettings and turns on the orientation buttons, which the shipped settings leave
// as constructed. The flags are set on this scene's own object, so the shipped asset is not
// touched.
void BuildParentsDeveloperScene() {
  ForParentsController& controller = BuildScene();
  controller._useDefaultSettings = true;
  controller._settings = std::make_shared<ForParentsSettings>();
  controller._settings->HasSFXSwitch = true;
  controller._settings->HasOrientationButtons = true;
  controller._settings->_hasOwnOrientation = true;
}
