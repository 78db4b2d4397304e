/*
 * Sets the column count of a grid and sizes its cells so that cells and gaps together fill the
 * parent's width less its paddings. One adjuster picks the columns by the screen's proportions and
 * also sets the cell height; the other goes by the available width and leaves the height alone.
 */
#include "parents/layout/grid_adjusters.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/layout_group.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

using namespace engine;

namespace {

float SidePaddings(const Object* object) {
  const auto* group = object ? object->Find<LayoutGroup>() : nullptr;
  return group ? group->padding.left + group->padding.right : 0;
}

void ShareWidth(GridLayoutGroup& grid, float width) {
  const auto columns = float(grid.fixedColumnCount);
  // There is one gap fewer than columns: 1000 wide with three columns and a spacing of 20 gives
  // (1000 - 40) / 3 = 320.
  grid.cellSize.x = (width - grid.spacing.x * (columns - 1)) / columns;
}

}  // namespace

// Read once, so later changes to the parent's padding go unnoticed here, whereas Grid2in1Adjuster
// reads it at each update.
void FlexibleGrid3in1Adjuster::Start() { _paddings = SidePaddings(GetObject().Parent()); }

void FlexibleGrid3in1Adjuster::UpdateLayout() {
  constexpr float kOneColumnRatio = 2.5f, kTwoColumnRatio = 1.7f;
  auto& grid = GetObject().Get<GridLayoutGroup>();
  const float tallness = Screen::Height() / Screen::Width();
  // A screen of 1080 by 2400 has a ratio of about 2.2 and gets two columns; landscape stays below
  // 1 and gets three.
  grid.fixedColumnCount = tallness > kOneColumnRatio ? 1 : tallness > kTwoColumnRatio ? 2 : 3;

  Object* parent = GetObject().Parent();
  if (!parent) return;
  ShareWidth(grid, parent->Rect().Width() - _paddings);
  // Starting from zero lets the cells shrink again when the tallest child does.
  grid.cellSize.y = 0;
  for (Object* child : GetObject().Children()) grid.cellSize.y = std::max(grid.cellSize.y, child->Rect().Height());
}

void Grid2in1Adjuster::UpdateLayout() {
  constexpr float kRowSpacing = 48;
  Object* parent = GetObject().Parent();
  if (!parent) log::Info("[{}] has no parent and takes the screen's width", GetObject().name);
  const float width = parent ? parent->Rect().Width() : Screen::Width();
  _paddings = SidePaddings(parent);

  auto& grid = GetObject().Get<GridLayoutGroup>();
  // With an ideal size of 400, a width of 799 gives one column and 800 gives two. Paddings and
  // spacing are not counted.
  grid.fixedColumnCount = width < 2 * _idealCellSize ? 1 : 2;
  grid.spacing.y = kRowSpacing;
  ShareWidth(grid, width - _paddings);
}

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents
