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

 private:
  void Created() override { Update(); }
  void Update() override { GetObject().Get<Camera>().size = std::max(leastView.y, leastView.x / Screen::Aspect()) / 2; }
};

}  // namespace

Camera& AddCamera(Color background) {
  auto& camera = Object::Create("Main Camera").Add<Camera>();
  camera.background = background;
  camera.GetObject().Add<AudioListener>();
  camera.GetObject().Add<ColliderRaycaster>();
  return camera;
}

void KeepView(Camera& camera, Vec2 leastView) { camera.GetObject().Add<ViewKeeper>().leastView = leastView; }

Camera& AddLandscapeCamera() {
  Camera& camera = AddCamera();
  KeepView(camera, {kLandscapeWidth / kCanvasUnitsPerWorldUnit, 2 * camera.size});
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
  auto& scaler = root.Get<CanvasScaler>();
  scaler.matchMode = CanvasScaler::MatchMode::Expand;
  scaler.referenceResolution = {leastWidth, 1080};
}
