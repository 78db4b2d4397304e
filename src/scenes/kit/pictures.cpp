/*
 * Builds the pictures, colour blocks and labels that screens hang under a parent object. Each
 * comes back with raycastTarget off, so a caller that wants presses on one must turn it on again.
 */
#include "scenes/kit/pictures.h"

using namespace engine;

Image& AddImage(Object& parent, std::string name, std::string_view picture, Color tint) {
  auto& image = parent.AddChild(std::move(name)).Add<Image>(Sprite::Load(picture), tint);
  image.raycastTarget = false;
  image.SetNativeSize();
  return image;
}

Image& AddBlock(Object& parent, std::string name, Color color, float cornerRadius) {
  auto& block = parent.AddChild(std::move(name)).Add<Image>(color);
  block.raycastTarget = false;
  block.corners = CornerRadii::All(cornerRadius);
  block.GetObject().Rect().Stretch();
  return block;
}

Text& AddLabel(Object& parent, std::string name, std::string text, float fontSize, Color color) {
  auto& label = parent.AddChild(std::move(name)).Add<Text>();
  label.raycastTarget = false;
  label.text = std::move(text);
  label.font.weight = FontWeight::ExtraBold;
  label.fontSize = fontSize;
  label.color = color;
  label.GetObject().Rect().Stretch();
  return label;
}

// Takes the present font size as the upper limit, so set the size first: a size of 40 with a share
// of 0.7 may shrink to 28.
Text& ShrinkToFit(Text& text, float leastShare) {
  text.autoSize = true;
  text.fontSizeMax = text.fontSize;
  text.fontSizeMin = text.fontSize * leastShare;
  text.shrinkBeforeBreaking = true;
  text.overflow = TextOverflow::Ellipsis;
  return text;
}
