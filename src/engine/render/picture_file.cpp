/*
 * Decodes a picture on a worker or in the caller of Take(), with one mutex to settle which.
 */
#include "engine/render/picture_file.h"

#include <utility>

#include "engine/core/workers.h"

namespace engine {

void PictureFile::DecodeAhead() {
  // The weak pointer lets a file die while its job still waits in the queue.
  RunOnWorker([weak = weak_from_this()] {
    if (const auto file = weak.lock()) file->DecodeUnlessTaken();
  });
}

PictureFile::Decoded PictureFile::Take() {
  const std::scoped_lock lock(_decoding);
  _wasTaken = true;
  // Emptying `_ahead` means that a later call decodes the bytes again.
  return _ahead ? *std::exchange(_ahead, {}) : Decode();
}

void PictureFile::DecodeUnlessTaken() {
  const std::scoped_lock lock(_decoding);
  if (!_wasTaken) _ahead = Decode();
}

PictureFile::Decoded PictureFile::Decode() const {
  Decoded decoded{Bitmap::Decode(_bytes)};
  if (decoded.bitmap) decoded.mesh = PictureMesh::Of(*decoded.bitmap);
  return decoded;
}

}  // namespace engine
