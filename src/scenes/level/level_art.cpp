/*
 * Turns a scene name into a level that is ready to draw. The description comes first, because it
 * names the pictures and sets the scale they are drawn at. If either step fails, the caller gets
 * an empty optional and never a half-loaded level.
 */
#include "scenes/level/level_art.h"

#include "content/level_reading.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

using namespace engine;

namespace {

bool LoadPictures(LevelArt& level, const std::string& sceneName) {
  const LevelData::Pictures& paths = level.pictures;
  // Pairs of references, so that the loop below fills the level's own sprites.
  const std::pair<Sprite&, const std::string&> wanted[] = {
      {level.contour, paths.contour}, {level.card, paths.card},     {level.colour, paths.colour},
      {level.dark, paths.dark},       {level.shadow, paths.shadow}, {level.atlas, paths.atlas},
  };
  for (const auto& [sprite, path] : wanted) {
    sprite = Sprite::TryLoad(path);
    sprite.pixelsPerUnit = level.pixelsPerUnit;
    if (sprite) continue;
    log::Error("The level \"{}\" lacks the picture \"{}\"", sceneName, path);
    return false;
  }
  return true;
}

}  // namespace

std::optional<LevelArt> LevelArt::Load(const std::string& sceneName) {
  LevelReading reading =
      ReadLevel(sceneName, [](std::string_view path, std::size_t bytes) { return Resources::ReadStart(path, bytes); });
  if (!reading.level) {
    log::Error("The level \"{}\" is missing or damaged: {}", sceneName, reading.fault);
    return std::nullopt;
  }
  // The description moves into the LevelData base; the sprites stay empty until LoadPictures fills
  // them.
  LevelArt level{std::move(*reading.level)};
  return LoadPictures(level, sceneName) ? std::optional(std::move(level)) : std::nullopt;
}

Sprite LevelArt::Interface(std::string_view path) const {
  Sprite sprite = Sprite::Load(path);
  sprite.pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

SpriteRenderer& AddSprite(Object& parent, std::string name, Sprite sprite, LevelOrder order) {
  return parent.AddChild(std::move(name)).Add<SpriteRenderer>(std::move(sprite), order);
}
