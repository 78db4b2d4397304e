#include "menu/gallery/page_pictures.h"

using namespace engine;

void PagePictures::Adopt(Image& image) {
  if (!image.sprite) return;
  Sprite sprite = std::exchange(image.sprite, {});
  std::string path = sprite.texture->Path();
  sprite.texture.reset();
  Show(_pictures.emplace_back(image, std::move(sprite), std::move(path)), _isKept);
}

void PagePictures::Keep(bool keep) {
  if (keep == _isKept) return;
  _isKept = keep;
  for (Picture& picture : _pictures) Show(picture, keep);
}

void PagePictures::Show(Picture& picture, bool shown) {
  Image& image = *picture.image;
  image.sprite = {};
  if (shown) {
    image.sprite = picture.sprite;
    // A resource stays in memory for as long as anything holds it, so only the path is kept meanwhile.
    image.sprite.texture = Texture::Load(picture.path);
  }
  // Without a sprite an image would draw a block of colour.
  image.enabled = shown;
}
