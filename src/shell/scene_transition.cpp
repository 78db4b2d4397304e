/*
 * Hides a scene change behind an overlay: fade to opaque, run the scene operation, fade back to
 * clear. The awaitable transitions go through Cover, which runs the first half on the caller's
 * routine and hands RunAndUncover, the second half, to the controller; LoadSceneWithTransition
 * runs LoadHalfway on the controller from the start. Routines hold shared pointers and the
 * controller keeps weak ones, so a routine that ends or is destroyed gives up its input block and
 * its claim with no clean-up call. LateUpdate notices the expired block and clears the overlay.
 */
#include "shell/scene_transition.h"

#include "engine/audio/jukebox.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/canvas.h"
#include "engine/tween/tweens.h"

namespace EngineUtils {

using namespace engine;

namespace {

constexpr float kFlashSeconds = 0.5f;
constexpr float kCalledOffSeconds = 0.25f;

SceneOperation LoadAsSingle(std::string_view nameOfScene) { return Scenes::LoadAsync(nameOfScene); }
SceneOperation LoadBeside(std::string_view nameOfScene) { return Scenes::LoadAsync(nameOfScene, LoadMode::Additive); }

}  // namespace

Ref<SceneTransition> SceneTransition::_instance() {
  if (!s_internalInstance) s_internalInstance = CreateFromResource();
  return s_internalInstance;
}

Ref<SceneTransition> SceneTransition::CreateFromResource() {
  Object* object = Resources::Instantiate(kResource);
  if (!object) return nullptr;
  // CreateSceneTransition looks for this name before it makes a controller.
  object->name = kObjectName;
  return object->Get<SceneTransition>();
}

Image& SceneTransition::imageForTransition() const { return Curtain::OverlayOf(GetObject()); }

void SceneTransition::Created() {
  _soundTransition = AudioClip::Find("scene_transition");
  if (_soundTransition) return;
  log::Error("There's no scene_transition sound in Resources folder. It's ok if it's done intentionally.");
}

void SceneTransition::Start() {
  s_internalInstance = this;
  GetObject().Get<Canvas>().sortingOrder = Curtain::kSortingOrder;
  GetObject().KeepAcrossScenes();
  // A controller made on demand may be in its first transition already.
  if (_inputBlock.expired()) SetOriginColor();
  previouSceneName = Scenes::ActiveName();
}

// Acts once per blocking, as it resets raycastTarget itself. The closing fade is in proportion to
// the opacity left: at alpha 0.4 it takes 0.4 * 0.25 = 0.1 seconds, and after a finished fade-out
// none.
void SceneTransition::LateUpdate() {
  Image& overlay = imageForTransition();
  if (!overlay.raycastTarget || !_inputBlock.expired()) return;
  overlay.raycastTarget = false;
  // The last transition may have died with its caller, halfway into its fade.
  TweenOpacity(0, overlay.color.a * kCalledOffSeconds);
}

// A claim with no operation yet counts as moving, which covers the whole fade-in. Once the
// operation is done it no longer counts, so a new move can be taken while the old overlay is still
// fading out.
bool SceneTransition::IsMoving() const {
  const MoveClaim move = _move.lock();
  return move && !(move->opening && move->opening->IsDone());
}

Task SceneTransition::LoadSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                   OptionalColor transitionColor) {
  MoveClaim move = ClaimMove(nameOfScene);
  if (!move) co_return;
  // Nothing loads here: Cover starts this task once the overlay is opaque. The claim travels
  // inside it, so it lapses if the task is destroyed unstarted.
  Task secondHalf = RunAndUncover(LoadAsSingle, std::move(nameOfScene), duration, std::move(move));
  co_await Cover(std::move(secondHalf), duration, transitionColor, {});
}

Task SceneTransition::LoadAdditiveSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                           OptionalColor transitionColor,
                                                           Callback<> actionWhenComplete) {
  return Cover(LoadAdditiveSceneAsync(std::move(nameOfScene), duration), duration, transitionColor, actionWhenComplete);
}

Task SceneTransition::UnloadAdditiveSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                             OptionalColor transitionColor,
                                                             Callback<> actionWhenComplete) {
  return Cover(UnloadSceneAsync(std::move(nameOfScene), duration), duration, transitionColor, actionWhenComplete);
}

void SceneTransition::LoadSceneWithTransition(std::string nameOfScene, bool transparent, float duration,
                                              OptionalColor transitionColor) {
  MoveClaim move = ClaimMove(nameOfScene);
  if (!move) return;
  StartRoutine(LoadHalfway(std::move(nameOfScene), transparent ? 0 : 1, duration, transitionColor, std::move(move)));
}

void SceneTransition::LoadScene(const std::string& nameOfScene) { Open(nameOfScene); }

Task SceneTransition::LoadSceneAsync(std::string nameOfScene, float duration) {
  return RunAndUncover(LoadAsSingle, std::move(nameOfScene), duration, nullptr);
}

Task SceneTransition::LoadAdditiveSceneAsync(std::string nameOfScene, float duration) {
  return RunAndUncover(LoadBeside, std::move(nameOfScene), duration, nullptr);
}

Task SceneTransition::UnloadSceneAsync(std::string nameOfScene, float duration) {
  return RunAndUncover(Scenes::UnloadAsync, std::move(nameOfScene), duration, nullptr);
}

Task SceneTransition::Fade(float to, float duration) {
  FadeStarted(to);
  TweenOpacity(to, duration / 2);
  // Holds back FadeEnded for one frame more than the tween's time. In a transition of 1 second,
  // Cover passes 0.5 and the tween takes 0.25.
  co_await NextFrame();
  co_await Seconds(duration / 2);
  FadeEnded(to);
}

Task SceneTransition::TransitionFadeInOut() {
  const InputBlock block = BlockInput();
  for (const float opacity : {1.f, 0.f}) {
    TweenOpacity(opacity, kFlashSeconds);
    co_await Seconds(kFlashSeconds);
  }
}

void SceneTransition::PlayTransitionSound() { Jukebox::Play(Jukebox::kUiSounds, _soundTransition, {.persist = true}); }

SceneTransition::MoveClaim SceneTransition::ClaimMove(std::string_view nameOfScene) {
  if (IsMoving()) {
    log::Info("{}: NOT LOADED, ANOTHER SCENE CHANGE IS UNDER WAY", nameOfScene);
    return nullptr;
  }
  const MoveClaim move = std::make_shared<Move>();
  _move = move;
  return move;
}

SceneOperation SceneTransition::Open(const std::string& nameOfScene) {
  previouSceneName = Scenes::ActiveName();
  return Scenes::Load(nameOfScene);
}

SceneTransition::InputBlock SceneTransition::BlockInput() {
  imageForTransition().raycastTarget = true;
  // Overlapping transitions share one block. The bool behind it is never read; the count of owners
  // alone decides when _inputBlock expires.
  if (InputBlock running = _inputBlock.lock()) return running;
  const InputBlock block = std::make_shared<bool>();
  _inputBlock = block;
  return block;
}

SceneTransition::InputBlock SceneTransition::Begin(OptionalColor transitionColor) {
  PlayTransitionSound();
  // Clearing the overlay of a running transition would make the screen flash.
  if (_inputBlock.expired()) SetTransitionImageColor(transitionColor);
  // Has to follow the colour, because a fresh block would make the test above fail and leave the
  // old colour.
  return BlockInput();
}

void SceneTransition::SetTransitionImageColor(OptionalColor transitionColor) {
  imageForTransition().color = transitionColor.value_or(kWhite).WithAlpha(0);
}

void SceneTransition::SetOriginColor() {
  imageForTransition().color = Curtain::RestingColor(originColorToFade, originColor);
}

void SceneTransition::TweenOpacity(float to, float seconds) {
  // An older fade left running would pull the same image towards its own target.
  tween::Kill(imageForTransition());
  tween::Fade(imageForTransition(), to, seconds);
}

Task SceneTransition::Cover(Task secondHalf, float duration, OptionalColor color, Callback<> whenComplete) {
  InputBlock block = Begin(color);
  co_await FadeIn(duration / 2);
  // The caller goes with its scene, so the rest runs on the controller.
  const Routine rest = StartRoutine(std::move(secondHalf));
  // By now the second half has run to its first wait and holds its own block. Dropping this one
  // earlier would leave a gap in which LateUpdate could clear the overlay.
  block.reset();
  co_await rest;
  whenComplete();
}

Task SceneTransition::RunAndUncover(Operation operation, std::string nameOfScene, float duration, MoveClaim move) {
  previouSceneName = Scenes::ActiveName();
  const InputBlock block = BlockInput();
  const SceneOperation done = operation(nameOfScene);
  // Stored before the wait so that IsMoving can tell when the scene has opened. Additive loads,
  // unloads and a bare LoadSceneAsync pass null and don't count as moves.
  if (move) move->opening = done;
  co_await done;
  co_await FadeOut(duration / 2);
}

// With a duration of 1 the overlay rises for 0.5 seconds, the scene is opened, and the overlay
// falls for 0.5. With opacity 0 presses stay blocked for just as long.
Task SceneTransition::LoadHalfway(std::string nameOfScene, float opacity, float duration, OptionalColor color,
                                  MoveClaim move) {
  const InputBlock block = Begin(color);
  TweenOpacity(opacity, duration / 2);
  co_await Seconds(duration / 2);
  move->opening = Open(nameOfScene);
  TweenOpacity(0, duration / 2);
  co_await Seconds(duration / 2);
}

}  // namespace EngineUtils
