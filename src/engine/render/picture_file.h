#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/render/picture_mesh.h"

namespace engine {

// The bytes of a PNG file, which a worker may decode ahead of need.
class PictureFile : public std::enable_shared_from_this<PictureFile> {
 public:
  struct Decoded {
    // None when the file is damaged.
    std::optional<Bitmap> bitmap;
    std::optional<PictureMesh> mesh;
  };

  explicit PictureFile(std::string bytes) : _bytes(std::move(bytes)) {}

  // Joins the queue of a few shared workers.
  void DecodeAhead();
  // What a worker has made or is making; when none has begun, it is decoded here and now.
  Decoded Take();

 private:
  Decoded Decode() const;
  void DecodeUnlessTaken();

  const std::string _bytes;
  std::mutex _decoding;
  std::optional<Decoded> _ahead;
  bool _wasTaken = false;
};

}  // namespace engine
