#include "engine/render/texture.h"

#include <atomic>
#include <map>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/service.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/render/picture_file.h"

namespace engine {
namespace {

std::atomic<uint64_t> lastVersion;

struct LoadedTextures {
  std::map<std::string, std::weak_ptr<Texture>, std::less<>> byPath;
};

}  // namespace

Texture::Texture(int width, int height) : _width(width), _height(height), _version(++lastVersion) {}

std::shared_ptr<Texture> Texture::Create(Bitmap bitmap) {
  std::shared_ptr<Texture> texture(new Texture(bitmap.width, bitmap.height));
  texture->_bitmap = std::make_shared<Bitmap>(std::move(bitmap));
  return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view file) {
  auto bitmap = Bitmap::Decode(file);
  return bitmap ? Create(std::move(*bitmap)) : nullptr;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
  auto& loaded = Service<LoadedTextures>().byPath;
  if (const auto found = loaded.find(path); found != loaded.end() && !found->second.expired())
    return found->second.lock();
  std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });

  auto file = Resources::Read(std::string(path) + ".png");
  const auto size = file ? Bitmap::Measure(*file) : std::nullopt;
  if (!size) return nullptr;
  std::shared_ptr<Texture> texture(new Texture(size->width, size->height));
  texture->_path = path;
  texture->name = LastSegment(path);
  texture->_source = std::make_shared<PictureFile>(std::move(*file));
  if (!Settings::Current().headless) texture->_source->DecodeAhead();
  loaded.emplace(path, texture);
  return texture;
}

const Bitmap& Texture::Pixels() {
  if (!_bitmap->pixels.empty() || !_source) return *_bitmap;
  auto [decoded, mesh] = _source->Take();
  _mesh = std::move(mesh);
  if (!decoded) log::Fault("The picture \"{}\" is damaged", name);
  _bitmap = std::make_shared<Bitmap>(decoded ? std::move(*decoded) : Bitmap(_width, _height));
  return *_bitmap;
}

std::shared_ptr<const Bitmap> Texture::Snapshot() {
  Pixels();
  return _bitmap;
}

Bitmap& Texture::Edit(PixelRect area) {
  Pixels();
  // A snapshot that is still held keeps what it was given.
  if (_bitmap.use_count() > 1) {
    _bitmap = std::make_shared<Bitmap>(*_bitmap);
  } else {
    // The count is read without order. This fence pairs with the release in a worker's drop of its snapshot, so that
    // the worker's last reads of the pixels happen before the writes that follow: in libstdc++ every drop but the
    // last is an atomic decrement with acquire and release order, and the texture's own reference is the last.
    std::atomic_thread_fence(std::memory_order_acquire);
  }
  _source.reset();
  _mesh.reset();
  const Rect rect = Rect::Sized(Vec2(area.x, area.y), Vec2(area.width, area.height)).Intersection({{}, Size()});
  if (!rect.IsEmpty()) {
    _edited = _edited.IsEmpty() ? rect : _edited.Union(rect);
    _version = ++lastVersion;
  }
  return *_bitmap;
}

PixelRect Texture::TakeEditedArea() {
  const Rect area = std::exchange(_edited, {});
  return {int(area.min.x), int(area.min.y), int(area.Width()), int(area.Height())};
}

void Texture::ReleasePixels() {
  if (_source) _bitmap = std::make_shared<Bitmap>();
}

}  // namespace engine
