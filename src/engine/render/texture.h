#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/picture_mesh.h"

namespace engine {

class PictureFile;

// Whole pixels, counted from the top left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// A picture that can be drawn. Texture coordinates run from (0, 0) at the top left to (1, 1).
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  std::string name;

  static std::shared_ptr<Texture> Create(Bitmap bitmap);
  // For a PNG or JPEG file from outside; null when it does not decode.
  static std::shared_ptr<Texture> Decode(std::string_view file);
  // The resource `path`.png, shared by all who load it; null when it is missing. It decodes on a worker, or, without a
  // window, only once its pixels are asked for.
  static std::shared_ptr<Texture> Load(std::string_view path);

  // The resource it was loaded from; empty for a picture made in memory.
  const std::string& Path() const { return _path; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  Vec2 Size() const { return Vec2(_width, _height); }
  // A reference from it does not survive Edit() or ReleasePixels(): an edit while a snapshot is held gives the texture
  // a copy, and leaves the reference with the snapshot's pixels, which go when it is let go.
  const Bitmap& Pixels();
  // The pixels as they are now, for a worker: a later edit or release of the texture leaves them as they were. They
  // are shared, not copied, until the texture is edited while they are still held.
  std::shared_ptr<const Bitmap> Snapshot();
  // Announces a change to `area`; only that part is sent to the screen again. Keep the bitmap's size, and write
  // through the reference before the next Snapshot(), which would otherwise see the writes.
  Bitmap& Edit(PixelRect area);
  Bitmap& Edit() { return Edit({0, 0, _width, _height}); }

  // Only a resource can have one, from the time its pixels are first asked for until it is edited.
  const std::optional<PictureMesh>& Mesh() const { return _mesh; }

  // For the display. No two states of any textures share a version.
  uint64_t Version() const { return _version; }
  PixelRect TakeEditedArea();
  // Frees the pixels of a resource, which can be decoded again.
  void ReleasePixels();

 private:
  Texture(int width, int height);

  std::string _path;
  int _width;
  int _height;
  // Never null. Shared with the snapshots that are still held, so an edit copies it first.
  std::shared_ptr<Bitmap> _bitmap = std::make_shared<Bitmap>();
  std::shared_ptr<PictureFile> _source;
  std::optional<PictureMesh> _mesh;
  Rect _edited;
  uint64_t _version;
};

}  // namespace engine
