/*
 * Makes a builder for progress bars, in which a green fill lies inside a dark rim.
 */
#include "scenes/kit/fill_bar.h"

#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"

using namespace engine;

namespace {

constexpr Color kGreen = Color::Hex(0x35bb52);
constexpr float kBarHeight = 36;
constexpr float kBarRim = 6;

}  // namespace

// Width and height are captured by value, because the template runs after this function has
// returned.
Template FillBar(float width, float height) {
  return [=](Object& parent) -> Object& {
    Object& bar = AddBlock(parent, "progress-bar", kPlainInk, kBarRim * 2).GetObject();
    bar.Rect().Place(kBottom, {0, height}, {width, kBarHeight});
    Image& fill = AddBlock(bar, "progress", kGreen);
    fill.fill = Image::Fill::Horizontal;
    fill.fillAmount = 0;
    fill.GetObject().Rect().Stretch(Edges::All(kBarRim));
    return bar;
  };
}
