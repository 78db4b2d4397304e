/*
 * Moves blocks between two columns and one as the width crosses _switchThreshold. Whether the page
 * is split is not stored but read from the right container having children, so UpdateLayout acts
 * only on a change, apart from fitting the galleries of a page that stays split. MergeColumns and
 * SplitColumns undo each other's order, which relies on blocks coming in fours.
 */
#include "parents/layout/two_one_columns_adjuster.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/layout_group.h"
#include "toolkit/swipeable_gallery.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

using namespace engine;
using VTToolkitUtilities::AppUtils::Engine::SwipeableGallery;

namespace {

constexpr float kRowHeight = 448;
constexpr float kRowGap = 48;
constexpr float kGapAboveText = 32;
constexpr float kGapBelowText = 53;
constexpr float kNaturalHeight = -1;

void ShapeBlock(Object& block, float top, float bottom, float height) {
  Edges& padding = block.Get<LayoutGroup>().padding;
  padding.top = top;
  padding.bottom = bottom;
  block.Get<LayoutElement>().preferredHeight = height;
}

}  // namespace

void TwoOneColumnsAdjuster::UpdateLayout() {
  const bool oneColumn = std::min(OuterWidth(), GetObject().Rect().Width()) < _switchThreshold;
  const bool isSplit = _rightContainer->ChildCount() > 0;
  _rightContainer->SetActive(!oneColumn);
  if (oneColumn) {
    if (isSplit) MergeColumns();
  } else {
    isSplit ? AdjustGalleriesSize() : SplitColumns();
  }
}

float TwoOneColumnsAdjuster::OuterWidth() {
  Object* outer = GetObject().Parent() ? GetObject().Parent()->Parent() : nullptr;
  if (!outer) {
    log::Info("[TwoOneColumnsAdjuster] has no grandparent and takes the screen's width");
    return Screen::Width();
  }
  // AdjustGalleriesSize can only narrow a gallery, so the sizes are reset on each pass before the
  // width is read.
  ResetGalleriesSize();
  return outer->Rect().Width();
}

// L0 R0 R1 L1 L2 R2 R3 L3 ...
void TwoOneColumnsAdjuster::MergeColumns() {
  for (int k = 0; Object * block : _rightContainer->Children()) {
    block->SetParent(_leftContainer.Get());
    // Gives 1, 2, 5, 6 for k = 0 to 3. Going upwards matters, since each index counts the blocks
    // already inserted before it.
    block->SetSiblingIndex(4 * (k / 2) + k % 2 + 1);
    ++k;
  }
  for (int i = 0; i < _leftContainer->ChildCount(); ++i) {
    Object& block = _leftContainer->Child(i);
    block.Get<LayoutGroup>().padding.bottom = 0;
    // Odd places hold the texts, which take their own height; pictures keep the height they had.
    if (i % 2 == 1) ShapeBlock(block, kGapAboveText, kGapBelowText, kNaturalHeight);
  }
}

void TwoOneColumnsAdjuster::SplitColumns() {
  // Going backwards keeps the indexes of unvisited blocks valid, and inserting at 0 restores the
  // order: of eight blocks 6, 5, 2 and 1 move, and the right column reads 1, 2, 5, 6.
  for (int i = _leftContainer->ChildCount(); i-- > 0;) {
    Object& block = _leftContainer->Child(i);
    ShapeBlock(block, 0, kRowGap, kRowHeight);
    if (i % 4 != 1 && i % 4 != 2) continue;
    block.SetParent(_rightContainer.Get());
    block.SetSiblingIndex(0);
  }
}

std::vector<Object*> TwoOneColumnsAdjuster::Galleries() const {
  std::vector<Object*> galleries;
  for (const Ref<Object>& column : {_leftContainer, _rightContainer}) {
    for (Object* block : column->Children()) {
      if (block->name.find("ImageBlock") != std::string::npos) galleries.push_back(&block->Child(0).Child(0));
    }
  }
  return galleries;
}

void TwoOneColumnsAdjuster::ResetGalleriesSize() {
  for (Object* gallery : Galleries()) gallery->Get<SwipeableGallery>().ResetSize();
}

void TwoOneColumnsAdjuster::AdjustGalleriesSize() {
  for (Object* gallery : Galleries()) {
    float& width = gallery->Rect().sizeDelta.x;
    width = std::min(width, gallery->Parent()->Rect().sizeDelta.x);
  }
}

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents
