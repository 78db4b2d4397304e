#pragma once

#include <compare>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/render/painter.h"

namespace engine {

// Back to front. Overlay is where overlay canvases draw.
enum class SortingLayer { Background, Default, Foreground, Overlay };
std::optional<SortingLayer> FindSortingLayer(std::string_view name);

// What is drawn later lies on top. Equal keys are drawn in hierarchy order.
struct SortKey {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  auto operator<=>(const SortKey&) const = default;
};

class Drawable : public Component {
 public:
  Color color;
  // Multiplies all that is drawn. For passing effects, such as a press, which must leave `color` alone.
  Color tint;

  virtual void Draw(Painter& painter) = 0;
  // What it covers, in its object's own space and in the world.
  virtual Rect LocalBounds() const = 0;
  Rect Bounds() const { return GetObject().LocalToWorld().Bounds(LocalBounds()); }
};

// Drawn in the world, by its own sorting.
class Renderer : public Drawable {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
};

// Drawn in a UI rectangle, by the sorting of its canvas. Without a canvas above it, it is not drawn.
class Graphic : public Drawable {
 public:
  bool raycastTarget = true;

  Rect LocalBounds() const override { return GetObject().Rect().LocalRect(); }
  // What layout gives it when it may choose.
  virtual float PreferredWidth() { return 0; }
  virtual float PreferredHeight(float /*width*/) { return 0; }
  // Less than this, and it is drawn outside its rectangle.
  virtual float MinHeight(float /*width*/) { return 0; }
};

}  // namespace engine
