/*
 * Creates the camera, the event system and the canvases that a scene stands on. A ViewKeeper sits
 * beside the camera and refits its view every frame, so a scene states its least view once and
 * need not watch the window.
 */
#include "scenes/kit/stage.h"

#include "engine/audio/audio_source.h"
#include "engine/core/screen.h"
#include "engine/input/raycasters.h"
#include "toolkit/recent_touch_only_input_module.h"

using namespace engine;

namespace {

constexpr float kCanvasUnitsPerWorldUnit = 100;

// Checked every frame, since a window may change its shape at any time.
class ViewKeeper : public Component {
 public:
  Vec2 leastView{};
  ViewPlace place = ViewPlace::Centred;

 private:
  void Created() override { Update(); }

  void Update() override {
    Camera& camera = GetObject().Get<Camera>();
    // The camera's size is half the view's height. A least view of 14.4 by 10.8 gives 5.4 at 4:3,
    // but 7.2 in a square window; on the lower edge the camera then rises by 1.8, which leaves the
    // bottom at -5.4.
    camera.size = std::max(leastView.y, leastView.x / Screen::Aspect()) / 2;
    // The view's lower edge stays where it is in a landscape window, half the least view below the origin.
    if (place == ViewPlace::OnTheLowerEdge) GetObject().SetLocalPosition({0, camera.size - leastView.y / 2});
  }
};

}  // namespace

Camera& AddCamera(Color background) {
  auto& camera = Object::Create("Main Camera").Add<Camera>();
  camera.background = background;
  camera.GetObject().Add<AudioListener>();
  camera.GetObject().Add<ColliderRaycaster>();
  return camera;
}

void KeepView(Camera& camera, Vec2 leastView, ViewPlace place) {
  auto& keeper = camera.GetObject().Add<ViewKeeper>();
  keeper.leastView = leastView;
  keeper.place = place;
}

Camera& AddLandscapeCamera(ViewPlace place) {
  Camera& camera = AddCamera();
  // Doubled, since the size is only half the height; the least height is thus the camera's initial
  // one.
  KeepView(camera, {kLandscapeWidth / kCanvasUnitsPerWorldUnit, 2 * camera.size}, place);
  return camera;
}

EventSystem& AddEventSystem() {
  Object& object = Object::Create("EventSystem");
  object.Add<Vantoro::RecentTouchOnlyInput::RecentTouchOnlyInputModule>();
  return object.Add<EventSystem>();
}

Canvas& MakeCanvas(Object& root, int sortingOrder, RenderMode mode) {
  root.Add<CanvasScaler>();
  root.Add<GraphicRaycaster>();
  auto& canvas = root.Add<Canvas>();
  canvas.renderMode = mode;
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

void KeepWidth(Object& root, float leastWidth) {
  // MakeCanvas adds this scaler, so call it on the root first.
  auto& scaler = root.Get<CanvasScaler>();
  scaler.matchMode = CanvasScaler::MatchMode::Expand;
  scaler.referenceResolution = {leastWidth, 1080};
}
