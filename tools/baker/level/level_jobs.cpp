/*
 * Wraps level making into jobs and writes each level out as pictures and a JSON description.
 * AddLevelJobs queues one job per level, then one per pack that checks its outlines against each
 * other. A level's job packs the dashes, pieces and piece shadows into one atlas, and the
 * description finds them there by rectangle. The work runs when a job's function is called, so the
 * library must outlive the jobs.
 */
#include "level/level_jobs.h"

#include <map>
#include <nlohmann/json.hpp>

#include "level/atlas.h"
#include "level/figures.h"
#include "level/layout.h"
#include "level/level.h"
#include "level/palette.h"

namespace baker {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kOutlineTolerance = 4;

// The game's y points up.
Json Describe(Point point) { return {std::lround(point.x), std::lround(-point.y)}; }

Json Describe(const Polygon& points) {
  // Starts as an array so that no points give [] and not null.
  Json list = Json::array();
  for (const Point point : points) list.push_back(Describe(point));
  return list;
}

Json Rect(const Atlas& atlas, const Image& part) {
  // Corners are looked up by the image's address, so the part must be the very object that
  // PackSprites was given; a copy would not be found, and the level must stay in place between the
  // two.
  return {atlas.corners.at(&part).x, atlas.corners.at(&part).y, part.width, part.height};
}

Json Describe(const Piece& piece, const Atlas& atlas) {
  return {{"rect", Rect(atlas, piece.sprite.image)},
          {"slot", Describe(piece.sprite.position)},
          {"shadowRect", Rect(atlas, piece.shadow)},
          {"collider", Describe(piece.collider)},
          {"slotCollider", Describe(piece.slotCollider)}};
}

std::string ColourText(Rgb colour) {
  char text[16];
  // Six digits keep leading zeros: 0x08bdb8 becomes "#08bdb8".
  std::snprintf(text, sizeof text, "#%06x", colour);
  return text;
}

Json Describe(const LevelEntry& entry, const Level& level, const Atlas& atlas) {
  Json json = {{"scene", entry.scene},
               {"pack", entry.pack},
               {"pixelsPerUnit", kPixelsPerUnit},
               {"size", {level.colour.width, level.colour.height}},
               {"outline", Describe(Simplified(level.outline, kOutlineTolerance))},
               {"dashColour", ColourText(level.dashColour)},
               {"dotRadius", kDotRadius},
               {"dots", Describe(level.dots)},
               {"restingScale", kRestingScale},
               {"restingPlaces", Describe(level.restingPlaces)}};
  for (const Sprite& dash : level.dashes) {
    // The first push_back turns the missing entry into an array, so without dashes the key would
    // be absent.
    json["dashes"].push_back({{"rect", Rect(atlas, dash.image)}, {"position", Describe(dash.position)}});
  }
  for (const Piece& piece : level.puzzle.pieces) json["pieces"].push_back(Describe(piece, atlas));
  return json;
}

Atlas PackSprites(const Level& level) {
  std::vector<const Image*> parts;
  for (const Sprite& dash : level.dashes) parts.push_back(&dash.image);
  for (const Piece& piece : level.puzzle.pieces) parts.insert(parts.end(), {&piece.sprite.image, &piece.shadow});
  return Atlas(parts);
}

Files LevelFiles(const LevelEntry& entry, const Level& level) {
  const std::string folder = "levels/" + entry.scene + "/";
  const Atlas atlas = PackSprites(level);
  // Holds references, not copies, so the level and the atlas must live until the files are
  // encoded.
  const std::pair<std::string, const Image&> pictures[] = {{"contour", level.contour}, {"card", level.card},
                                                           {"colour", level.colour},   {"dark", level.puzzle.dark},
                                                           {"shadow", level.shadow},   {"atlas", atlas.image}};
  Json description = Describe(entry, level, atlas);
  Files files = {{"icons/" + entry.scene + "-line.png", EncodePng(WithPalette(level.lineIcon))},
                 {"icons/" + entry.scene + "-colour.png", EncodePng(WithPalette(level.colourIcon))}};
  for (const auto& [name, image] : pictures) {
    // The description names a picture without its extension: "levels/animals-level-3/card" stands
    // for the file "card.png" in that folder.
    description["pictures"][name] = folder + name;
    files.push_back({folder + name + ".png", EncodePng(WithPalette(image))});
  }
  // Comes last because the loop above is still adding picture names to the description.
  files.push_back({folder + "level.json", description.dump() + '\n'});
  return files;
}

std::vector<std::string> Inputs(const LevelEntry& entry, const Library& library) {
  // The fingerprint is taken of the same document that MakeLevel renders for this entry.
  return {Recipe("level"), Recipe("picture"), library.Fingerprint(PictureDocument(entry.picture))};
}

Job DistinctnessJob(const std::string& pack, const std::vector<LevelEntry>& entries, const Library& library) {
  Job job{"outlines/" + pack};
  for (const LevelEntry& entry : entries) std::ranges::move(Inputs(entry, library), std::back_inserter(job.inputs));
  // Copies the entries, because the map they come from is gone once AddLevelJobs returns. The
  // library is held by reference.
  job.make = [=, &library] {
    std::vector<NamedOutline> outlines;
    for (const LevelEntry& entry : entries) {
      try {
        outlines.push_back({entry.scene, OutlineOf(entry, library).outline});
      } catch (const std::exception&) {
        // The level's own job names what is wrong with its picture.
      }
    }
    // Stands outside the try block, so two outlines that are too alike do fail the job. That is
    // its whole result, as it makes no files. Pictures without an outline were left out of the
    // comparison.
    CheckDistinct(outlines);
    return Files{};
  };
  return job;
}

}  // namespace

void AddLevelJobs(Jobs& jobs, const std::vector<LevelEntry>& entries, const Library& library) {
  std::map<std::string, std::vector<LevelEntry>> packs;
  for (const LevelEntry& entry : entries) {
    jobs.push_back({"levels/" + entry.scene, Inputs(entry, library),
                    [=, &library] { return LevelFiles(entry, MakeLevel(entry, library)); }});
    // Groups by pack on the way, since a pack's check needs all its levels, which may be scattered
    // through the list.
    packs[entry.pack].push_back(entry);
  }
  for (const auto& [pack, levels] : packs) jobs.push_back(DistinctnessJob(pack, levels, library));
}

}  // namespace baker
