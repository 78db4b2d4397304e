#include "scenes/level/level_scene.h"

#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "gameplay/level_manager.h"
#include "gameplay/level_packs.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/stage.h"
#include "scenes/level/level_buttons.h"
#include "scenes/level/stages.h"
#include "shell/scene_transition.h"

using namespace engine;

namespace {

// In pixels of a level's pictures: what a 4:3 screen shows.
constexpr Vec2 kBoardSize{1440, 1080};
// Successive levels take turns.
constexpr const char* kMelodies[] = {"sounds/game-melody", "sounds/game-melody-2", "sounds/game-melody-3"};

GameController& BuildController(const LevelName& name) {
  auto& game = Object::Create("game-controller").Add<GameController>();
  game.gameSounds = std::make_shared<GameSoundsScriptableObject>();
  game.gameSounds->gameBackgroundMusic = AudioClip::Load(kMelodies[size_t(name.number - 1) % std::size(kMelodies)]);
  game.gameSounds->endGameSound = AudioClip::Load("sounds/level-end");
  return game;
}

// All that wobbles and jumps as one.
void BuildPicture(const LevelArt& level, GameController& game) {
  Object& picture = Object::Create("picture");
  Object& faces = picture.AddChild("faces");
  game.pictureFull = AddSprite(faces, "picture-full", level.colour, kPictureOrder).GetObject().SetActive(false);
  game.pictureDark = AddSprite(faces, "picture-dark", level.dark, kPictureOrder).GetObject().SetActive(false);
  BuildScratchCard(picture, level, game);
  BuildPuzzle(picture, level, game);
}

void BuildLevel(const LevelName& name) {
  const auto level = LevelArt::Load(name.SceneName());
  // The fade into the level is still opaque, so the child only sees the gallery come back.
  if (!level) return EngineUtils::SceneTransition::_instance()->LoadScene("Gallery");

  // The whole board stays in view, even in a window narrower than 4:3.
  KeepView(AddCamera(), kBoardSize / level->pixelsPerUnit);
  AddEventSystem();
  AddBackdrop("packs/" + name.pack + "/level/backdrop");
  GameController& game = BuildController(name);
  BuildDots(*level, game);
  BuildPicture(*level, game);
  BuildLevelBackButton();
  BuildFinalPopup();
}

void RegisterPack(const std::string& pack) {
  for (int number = 1; number <= kLevelsPerPack; ++number) {
    const LevelName name{pack, number};
    Scenes::Register(name.SceneName(), [name] { BuildLevel(name); });
  }
  if (LevelManager::IsBuiltIn(LevelName{pack, 1}.SceneName())) return;
  Resources::LeaveOut("levels/" + pack + "-");
  Resources::LeaveOut("packs/" + pack + "/level/");
}

}  // namespace

void RegisterLevels() {
  for (const std::string_view pack : kLevelPacks) RegisterPack(std::string(pack));
}
