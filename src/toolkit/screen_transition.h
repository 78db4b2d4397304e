#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/render/image.h"
#include "toolkit/curtain.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

// A curtain that fades over the screen and blocks it. It loads no scenes; the game's scene changes have their own.
class ScreenTransition : public engine::Component {
 public:
  using OriginColorToFade = EngineUtils::Curtain::OriginColor;

  static constexpr char kResource[] = "ScreenTransitionCanvas";
  // Raised when the curtain covers the screen.
  static inline engine::Event<> OnFadeOut;

  engine::Color originColor = engine::kClear;
  OriginColorToFade originColorToFade = OriginColorToFade::Black;

  // Made on first use.
  static ScreenTransition& Instance();
  // With it, the curtain lifts by itself; without, it stays until HideBlinds.
  static bool AutoMode() { return _autoMode; }
  static void SetMode(bool autoMode) { _autoMode = autoMode; }

  engine::Image& ImageForTransition() const;
  // Each takes half of `duration`.
  engine::Task ShowBlinds(float duration, std::optional<engine::Color> transitionColor = {});
  engine::Task HideBlinds(float duration);
  void ForceToHide() { GetObject().SetActive(false); }

 protected:
  void Start() override;

 private:
  void SetEnabled(bool blocks) { ImageForTransition().raycastTarget = blocks; }
  engine::Task FadeTo(float opacity, float seconds);

  static inline engine::Ref<ScreenTransition> _instance;
  static inline engine::RunScoped<bool> _autoMode{true};
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine
