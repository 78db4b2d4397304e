#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/scenes.h"
#include "engine/render/image.h"
#include "toolkit/curtain.h"

namespace EngineUtils {

// Moves between scenes behind an overlay that fades in and out and takes all presses meanwhile. Transitions may
// overlap, and their callers may die: the overlay clears when the last one is over, however it ended. A move to another
// scene, though, is taken only while no other is under way: the back key gets past the overlay, and one press is to
// open one scene.
class SceneTransition : public engine::Component {
 public:
  using OriginColorToFade = Curtain::OriginColor;
  using OptionalColor = std::optional<engine::Color>;

  static constexpr const char* kResource = "SceneTransitionCanvas";
  static constexpr const char* kObjectName = "[Scene Transition Controller]";

  // The controller, made from its resource if there is none. Null only when the resource is missing.
  static engine::Ref<SceneTransition> _instance();
  // A new controller, which registers itself before its first frame.
  static engine::Ref<SceneTransition> CreateFromResource();

  // With the target opacity. LoadSceneWithTransition raises neither.
  engine::Event<float> FadeStarted;
  engine::Event<float> FadeEnded;
  engine::Color originColor = engine::kClear;
  OriginColorToFade originColorToFade = OriginColorToFade::Black;
  // The scene that was left last.
  std::string previouSceneName;

  engine::Image& imageForTransition() const;

  // From the moment a move is asked for until its scene has opened. Moves asked for meanwhile are refused.
  bool IsMoving() const;

  // Start these on a component of your own. Each fade takes a quarter of the duration; the default colour is white.
  // A caller that dies before the overlay is opaque calls the move off. Only the first is a move.
  engine::Task LoadSceneAsyncWithTransition(std::string nameOfScene, float duration = 1,
                                            OptionalColor transitionColor = {});
  engine::Task LoadAdditiveSceneAsyncWithTransition(std::string nameOfScene, float duration = 1,
                                                    OptionalColor transitionColor = {},
                                                    engine::Callback<> actionWhenComplete = {});
  engine::Task UnloadAdditiveSceneAsyncWithTransition(std::string nameOfScene, float duration = 1,
                                                      OptionalColor transitionColor = {},
                                                      engine::Callback<> actionWhenComplete = {});

  // A move that runs by itself. Each fade takes half the duration.
  void LoadSceneWithTransition(std::string nameOfScene, bool transparent = false, float duration = 1,
                               OptionalColor transitionColor = {});
  // No fade, no sound.
  void LoadScene(const std::string& nameOfScene);

  // The second halves of the transitions above: the scene operation, then the fade-out.
  engine::Task LoadSceneAsync(std::string nameOfScene, float duration = 1);
  engine::Task LoadAdditiveSceneAsync(std::string nameOfScene, float duration = 1);
  engine::Task UnloadSceneAsync(std::string nameOfScene, float duration = 1);

  // A fade takes half its duration.
  engine::Task Fade(float to, float duration);
  engine::Task FadeIn(float duration) { return Fade(1, duration); }
  engine::Task FadeOut(float duration) { return Fade(0, duration); }
  engine::Task TransitionFadeInOut();
  void PlayTransitionSound();

 protected:
  void Created() override;
  void Start() override;
  void LateUpdate() override;

 private:
  // Every running transition keeps a copy, and input stays blocked while one is left.
  using InputBlock = std::shared_ptr<void>;
  using Operation = engine::SceneOperation (*)(std::string_view nameOfScene);
  // Held by the routine of a move; the move is over once its scene has opened, or when the routine has gone.
  struct Move {
    std::optional<engine::SceneOperation> opening;
  };
  using MoveClaim = std::shared_ptr<Move>;

  // Null when another move is under way.
  MoveClaim ClaimMove(std::string_view nameOfScene);
  engine::SceneOperation Open(const std::string& nameOfScene);
  InputBlock BlockInput();
  InputBlock Begin(OptionalColor transitionColor);
  void SetTransitionImageColor(OptionalColor transitionColor);
  void SetOriginColor();
  void TweenOpacity(float to, float seconds);
  engine::Task Cover(engine::Task secondHalf, float duration, OptionalColor color, engine::Callback<> whenComplete);
  engine::Task RunAndUncover(Operation operation, std::string nameOfScene, float duration, MoveClaim move);
  engine::Task LoadHalfway(std::string nameOfScene, float opacity, float duration, OptionalColor color, MoveClaim move);

  static inline engine::Ref<SceneTransition> s_internalInstance;
  engine::Ref<engine::AudioClip> _soundTransition;
  std::weak_ptr<void> _inputBlock;
  std::weak_ptr<Move> _move;
};

}  // namespace EngineUtils
