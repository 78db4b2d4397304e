#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace engine {

// Decodes a mono or stereo Ogg Vorbis file in memory, a little at a time. The bytes must outlive the reader.
class OggReader {
 public:
  struct Frame {
    int16_t left, right;
  };

  explicit OggReader(std::string_view bytes);
  OggReader(const OggReader&) = delete;
  ~OggReader();

  // False for anything but such a file. Nothing else may be called then.
  bool IsOpen() const { return _file != nullptr; }

  int Rate() const;
  double Seconds() const;
  void Seek(double seconds);

  // Returns how many frames were read: fewer than asked for only at the end or at damage.
  size_t Read(std::span<Frame> frames);

 private:
  struct Cursor {
    std::string_view bytes;
    size_t offset = 0;
  };

  static size_t ReadBytes(void* into, size_t size, size_t count, void* cursor);
  static int SeekBytes(void* cursor, int64_t offset, int origin);
  static long TellBytes(void* cursor);

  Cursor _cursor;
  std::unique_ptr<OggVorbis_File> _file;
};

}  // namespace engine
