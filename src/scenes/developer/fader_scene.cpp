/*
 * Builds a bench with two buttons that run the gallery's fader, one as a fade and one as a cut.
 * The fader is created first, and both buttons start their task on Fader::Instance, so the task
 * belongs to the fader and not to the canvas.
 */
#include "scenes/developer/fader_scene.h"

#include "menu/gallery/gallery_background_controller.h"
#include "scenes/developer/workbench.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"

using namespace engine;
using Fader = GalleryBackgroundController;

namespace {

void AddFader() {
  Object& root = Object::Create("Gallery Fader");
  MakeCanvas(root, 0, RenderMode::ScreenSpaceOverlay).enabled = false;
  Image& picture = AddImage(root, "picture", "packs/space/gallery/sky", kWhite.WithAlpha(0));
  picture.GetObject().Rect().Stretch();
  root.Add<Fader>().image = picture;
}

// Both end clear, because the fader outlives this scene.
Task FadeInAndOut() {
  co_await Fader::ShowBackground();
  co_await Fader::HideBackground();
}

// Without the wait, the picture would be switched off again straight after it was switched on.
Task CutInAndOut() {
  Fader::EnableBackground();
  co_await Seconds(1);
  Fader::DisableBackground();
}

}  // namespace

void BuildFaderScene() {
  AddFader();
  Object& canvas = AddWorkbench("Gallery fader");
  AddWorkbenchButton(canvas, "Fade", {0, 70}, {canvas, [] { Fader::Instance->StartTask(FadeInAndOut()); }});
  AddWorkbenchButton(canvas, "Cut", {0, -70}, {canvas, [] { Fader::Instance->StartTask(CutInAndOut()); }});
}
