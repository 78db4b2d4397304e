#include "support/shots.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <span>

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

namespace {

Rect BoundsOf(const DrawList& list, std::span<const int> indices) {
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const int index : indices) {
    const Vec2 point = list.vertices[size_t(index)].position;
    bounds = bounds.Union({point, point});
  }
  return bounds;
}

// The frame's triangles moved so that the area's corner lies at the origin of a target as large as the area. A batch
// that draws nothing there is left out, so that its picture is not uploaded for nothing.
DrawList Within(const DrawList& frame, const Rect& area) {
  DrawList part{.size = area.Size(), .background = frame.background, .vertices = frame.vertices};
  for (Vertex& vertex : part.vertices) vertex.position -= area.min;
  std::span<const int> indices = frame.indices;
  for (const DrawList::Batch& batch : frame.batches) {
    const std::span<const int> own = indices.first(batch.indexCount);
    indices = indices.subspan(batch.indexCount);
    const Rect clip = batch.clip.Intersection(area).Intersection(BoundsOf(frame, own).Grown(1));
    if (clip.IsEmpty()) continue;
    part.indices.insert(part.indices.end(), own.begin(), own.end());
    part.batches.push_back(batch);
    part.batches.back().clip = {clip.min - area.min, clip.max - area.min};
  }
  return part;
}

}  // namespace

Bitmap ShotOf(const Rect& area) {
  DrawList frame;
  PaintScene(frame);
  return Service<Display>().Capture(Within(frame, area));
}
