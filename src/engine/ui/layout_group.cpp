/*
 * Works out what groups ask for and where their children go, one axis at a time. Measure sums up
 * the children's extents; Apply lets Arrange fill in each item's start and size, then writes them
 * to the rectangles. Arrange counts from the left or top edge, and Apply alone turns that into
 * anchored positions.
 */
#include "engine/ui/layout_group.h"

namespace engine {

float LayoutGroup::Padding(Axis axis) const {
  return axis == kHorizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Alignment(Axis axis) const {
  // The enum runs in rows of three: MiddleRight is 5, which gives column 2 and row 1, so 1 across
  // and 0.5 down.
  const int step = axis == kHorizontal ? int(childAlignment) % 3 : int(childAlignment) / 3;
  return float(step) / 2;
}

float LayoutGroup::AlignedStart(Axis axis, float length, float groupSize) const {
  // In a group of 100 with padding of 10 on both sides, a centred length of 40 starts at 10 + 20 =
  // 30.
  return (axis == kHorizontal ? padding.left : padding.top) + (groupSize - Padding(axis) - length) * Alignment(axis);
}

void LayoutGroup::Apply(Axis axis, std::span<LayoutItem> items, Vec2 size) {
  Arrange(axis, items, size);
  _places[axis].resize(items.size());
  Place* place = _places[axis].data();
  for (const LayoutItem& item : items) {
    RectTransform& child = *item.rect;
    child.anchorMin = child.anchorMax = kTopLeft;
    child.sizeDelta[axis] = item.size;
    // Starts count downwards but positions upwards: a start of 10 and a size of 20 put the low
    // edge at -30.
    const float lowEdge = axis == kHorizontal ? item.start : -item.start - item.size;
    const float position = lowEdge + item.size * child.pivot[axis];
    // Compares with the place last written, not with where the child is now, so an offset that a
    // tween has added stays.
    if (place->child != &child || place->position != position) {
      *place = {child, position};
      child.anchoredPosition[axis] = position;
    }
    ++place;
  }
}

float LinearLayoutGroup::Flexibility(Axis axis, const LayoutItem& item) const {
  const bool expands = axis == kHorizontal ? childForceExpandWidth : childForceExpandHeight;
  return std::max(item.extent.flexible, expands ? 1.f : 0.f);
}

Extent LinearLayoutGroup::Measure(Axis axis, std::span<const LayoutItem> items, float /*width*/) const {
  const bool along = axis == MainAxis();
  // Sizes add up along the main axis; across it the largest counts.
  const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
  Extent total;
  for (const LayoutItem& item : items) {
    total = {join(total.min, item.extent.min), join(total.preferred, item.extent.preferred),
             join(total.flexible, Flexibility(axis, item))};
  }
  // Three items have two gaps. The check for none keeps the unsigned count from wrapping round.
  const float gaps = Padding(axis) + (along && !items.empty() ? spacing * float(items.size() - 1) : 0);
  return {total.min + gaps, total.preferred + gaps, total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis, std::span<LayoutItem> items, Vec2 size) const {
  axis == MainAxis() ? ArrangeAlong(axis, items, size[axis]) : ArrangeAcross(axis, items, size[axis]);
}

// Take children of 20 to 40 and 20 to 60, least to preferred, without gaps. A room of 70 is
// halfway between 40 and 100, so they get 30 and 40. A room of 130 leaves 30 over, which flexible
// shares of 1 and 2 split into 10 and 20. Below 40 they keep their least sizes and overflow.
void LinearLayoutGroup::ArrangeAlong(Axis axis, std::span<LayoutItem> items, float size) const {
  const Extent total = Measure(axis, items, size);
  const float growth = total.preferred > total.min ? Clamp01((size - total.min) / (total.preferred - total.min)) : 0;
  const float surplus = std::max(size - total.preferred, 0.f);
  const float surplusPerShare = total.flexible > 0 ? surplus / total.flexible : 0;

  // Alignment matters only when no child takes the surplus; otherwise the row starts at the
  // padding.
  const float unused = total.flexible > 0 ? 0 : surplus;
  float start = AlignedStart(axis, size - Padding(axis) - unused, size);
  for (LayoutItem& item : items) {
    const float length =
        Lerp(item.extent.min, item.extent.preferred, growth) + Flexibility(axis, item) * surplusPerShare;
    PutInCell(axis, item, start, length);
    start += length + spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis, std::span<LayoutItem> items, float size) const {
  const float room = size - Padding(axis);
  for (LayoutItem& item : items) {
    const float wanted = Flexibility(axis, item) > 0 ? room : std::min(room, item.extent.preferred);
    // The least size wins even over the room there is.
    const float length = std::max(wanted, item.extent.min);
    PutInCell(axis, item, AlignedStart(axis, length, size), length);
  }
}

void LinearLayoutGroup::PutInCell(Axis axis, LayoutItem& item, float start, float length) const {
  item.size = AsksChildren(axis) ? length : item.extent.preferred;
  // A child that keeps its own size is aligned within its cell: 40 centred in 100 starts 30
  // further on.
  item.start = start + (length - item.size) * Alignment(axis);
}

int GridLayoutGroup::Columns(float width) const {
  constexpr float kRoundingSlack = 0.001f;
  if (fixedColumnCount > 0) return fixedColumnCount;
  // The last cell has no gap after it, so one gap is added to the room: a width of 320 with cells
  // of 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps rounding errors from losing a
  // column.
  const float room = width - Padding(kHorizontal) + spacing.x + kRoundingSlack;
  return std::max(1, int(room / std::max(cellSize.x + spacing.x, 1.f)));
}

int GridLayoutGroup::Rows(size_t itemCount, float width) const {
  // Rounds up: 7 items in 3 columns need 3 rows, and no items need none.
  return (int(itemCount) + Columns(width) - 1) / Columns(width);
}

float GridLayoutGroup::CellLength(Axis axis, std::span<const LayoutItem> items) const {
  float length = cellSize[axis];
  if (AsksChildren(axis)) {
    for (const LayoutItem& item : items) length = std::max(length, item.extent.preferred);
  }
  return length;
}

float GridLayoutGroup::Length(Axis axis, int cells, float cellLength) const {
  return cells > 0 ? float(cells) * (cellLength + spacing[axis]) - spacing[axis] : 0;
}

Extent GridLayoutGroup::Measure(Axis axis, std::span<const LayoutItem> items, float width) const {
  const float cell = CellLength(axis, items);
  const auto extent = [&](int least, int liked) {
    return Extent{Padding(axis) + Length(axis, least, cell), Padding(axis) + Length(axis, liked, cell), 0};
  };
  if (axis == kVertical) return extent(Rows(items.size(), width), Rows(items.size(), width));
  if (fixedColumnCount > 0) return extent(fixedColumnCount, fixedColumnCount);
  // Without a fixed count one column is the least, and a roughly square grid is preferred: 10
  // items like 4 columns.
  return extent(1, int(std::ceil(std::sqrt(std::max<size_t>(items.size(), 1)))));
}

void GridLayoutGroup::Arrange(Axis axis, std::span<LayoutItem> items, Vec2 size) const {
  const int columns = Columns(size.x);
  // Two children in a grid with room for five are aligned as a row of two.
  const int cells = axis == kHorizontal ? std::min(columns, int(items.size())) : Rows(items.size(), size.x);
  const float cell = CellLength(axis, items);
  const float start = AlignedStart(axis, Length(axis, cells, cell), size[axis]);
  for (int index = 0; LayoutItem & item : items) {
    const int place = axis == kHorizontal ? index % columns : index / columns;
    item.start = start + float(place) * (cell + spacing[axis]);
    item.size = cell;
    ++index;
  }
}

}  // namespace engine
