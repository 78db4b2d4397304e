#include "support/shots.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/service.h"
#include "engine/render/display.h"
#include "engine/render/visuals.h"

using namespace engine;

void KeepShot(const std::string& name) {
  const char* folder = std::getenv("VANTORO_SHOTS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary) << Screenshot().EncodePng();
}

// The frame's triangles moved so that the area's corner lies at the origin of a target as large as the area; what lies
// outside is clipped away before it is drawn.
Bitmap ShotOf(const Rect& area) {
  DrawList list;
  PaintScene(list);
  for (Vertex& vertex : list.vertices) vertex.position -= area.min;
  for (DrawList::Batch& batch : list.batches) {
    const Rect clip = batch.clip.Intersection(area);
    batch.clip = {clip.min - area.min, clip.max - area.min};
  }
  list.size = area.Size();
  return Service<Display>().Capture(list);
}
