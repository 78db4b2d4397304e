/*
 * Reads a level's description and then checks that its six pictures exist and have a header that
 * can be measured. The first problem ends the work and is returned as text, without a level; on
 * success the text is empty. File access goes through the reader passed in.
 */
#include "content/level_reading.h"

#include <fmt/core.h>

#include <limits>

#include "engine/render/bitmap.h"

using namespace engine;

namespace {

// A level names its pictures without the extension, which the engine adds when it loads them. They are PNG files.
constexpr std::string_view kPictureExtension = ".png";
constexpr std::size_t kWholeFile = std::numeric_limits<std::size_t>::max();

// The scene "Game1" leads to "levels/Game1/level.json".
std::string DescriptionPath(std::string_view sceneName) { return fmt::format("levels/{}/level.json", sceneName); }

}  // namespace

LevelReading ReadLevel(std::string_view sceneName, const ResourceReader& read) {
  auto level = ReadLevelData(read(DescriptionPath(sceneName), kWholeFile).value_or(""));
  if (!level) return {std::nullopt, "its description is absent or damaged"};
  const LevelData::Pictures& pictures = level->pictures;
  for (const std::string* path :
       {&pictures.contour, &pictures.card, &pictures.colour, &pictures.dark, &pictures.shadow, &pictures.atlas}) {
    // Asks only for the header's bytes, which are enough for Measure.
    const auto file = read(*path + std::string(kPictureExtension), Bitmap::kPngHeaderBytes);
    if (!file) return {std::nullopt, fmt::format("it lacks the picture \"{}\"", *path)};
    if (!Bitmap::Measure(*file)) {
      return {std::nullopt,
              fmt::format("the picture \"{}\" is none, or larger than {} pixels a side", *path, Bitmap::kLargestSide)};
    }
  }
  // The level is moved out last, as the loop reads the paths through references into it.
  return {std::move(level), ""};
}
