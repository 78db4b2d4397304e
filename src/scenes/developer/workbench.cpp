/*
 * Gives the developer scenes their common base. AddWorkbench sets up the camera, the event system
 * and the canvas, then calls AddWorkbenchButton for its own way out; a scene adds its content to
 * the canvas it gets back.
 */
#include "scenes/developer/workbench.h"

#include "scenes/kit/buttons.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"
#include "shell/scene_switcher.h"
#include "startup/on_screen_clicked.h"

using namespace engine;

namespace {

constexpr Color kPaper = Color::Hex(0xe9f4ff);
constexpr Vec2 kButtonSize{400, 100};
// The widest bench, with a margin: a narrower window shrinks it rather than cut it off.
constexpr float kBenchWidth = 1440;

}  // namespace

Object& AddWorkbench(std::string heading) {
  AddCamera(kPaper);
  AddEventSystem();
  Object& canvas = Object::Create("Canvas");
  MakeCanvas(canvas);
  KeepWidth(canvas, kBenchWidth);
  canvas.Add<OnScreenClicked>();
  AddLabel(canvas, "heading", std::move(heading), 60, kPlainInk).GetObject().Rect().Place(kTop, {0, -80}, {1300, 100});
  // Each bench has this button at {0, -450}, so a scene must keep its own buttons clear of that
  // spot.
  AddWorkbenchButton(canvas, "Main menu", {0, -450}, {canvas.Add<MyRoutine>(), &MyRoutine::Delay});
  return canvas;
}

void AddWorkbenchButton(Object& parent, std::string caption, Vec2 position, Callback<> onClick) {
  Button& button = AddTextButton(parent, caption, caption, kButtonSize);
  button.GetObject().Rect().anchoredPosition = position;
  button.onClick.Add(std::move(onClick));
}
