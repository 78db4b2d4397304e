/*
 * Lets vorbisfile read from a block of memory through callbacks that move a cursor, and turns the
 * decoded floats into 16-bit stereo frames. The library keeps a pointer to the cursor inside the
 * reader, so a reader must stay where it was built.
 */
#include "engine/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace engine {
namespace {

// Decoded Vorbis can overshoot the range, hence the clamp before the cast. 1 becomes 32767 and -1
// becomes -32767.
int16_t ToSample(float value) { return static_cast<int16_t>(std::clamp(value, -1.f, 1.f) * INT16_MAX); }

}  // namespace

OggReader::OggReader(std::string_view bytes) : _cursor{bytes}, _file(std::make_unique<OggVorbis_File>()) {
  if (ov_open_callbacks(&_cursor, _file.get(), nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}) != 0) {
    _file.reset();
  }
}

OggReader::~OggReader() {
  if (_file) ov_clear(_file.get());
}

int OggReader::Rate() const { return ov_info(_file.get(), -1)->rate; }

double OggReader::Seconds() const { return ov_time_total(_file.get(), -1); }

void OggReader::Seek(double seconds) { ov_time_seek(_file.get(), seconds); }

size_t OggReader::Read(std::span<Frame> frames) {
  size_t done = 0;
  // One call yields at most what is decoded at that moment, often far less than asked for, so it
  // takes several to fill the span.
  while (done < frames.size()) {
    float** channels = nullptr;
    const long count = ov_read_float(_file.get(), &channels, frames.size() - done, nullptr);
    if (count <= 0) break;
    // A mono file has only channel 0, which then serves both sides.
    const float* right = channels[ov_info(_file.get(), -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i) frames[done++] = {ToSample(channels[0][i]), ToSample(right[i])};
  }
  return done;
}

size_t OggReader::ReadBytes(void* into, size_t size, size_t count, void* cursor) {
  auto& [bytes, offset] = *static_cast<Cursor*>(cursor);
  // Copies no more than what is left. The offset never passes the end, which SeekBytes sees to,
  // because copy would throw there.
  const size_t copied = bytes.copy(static_cast<char*>(into), size * count, offset);
  offset += copied;
  return copied / size;
}

int OggReader::SeekBytes(void* cursor, int64_t distance, int origin) {
  auto& [bytes, offset] = *static_cast<Cursor*>(cursor);
  // The sum is unsigned, so a target before the start wraps to a huge number and the check below
  // refuses it too. From the end of 1000 bytes, -100 gives 900.
  const size_t target = distance + (origin == SEEK_SET ? 0 : origin == SEEK_CUR ? offset : bytes.size());
  if (target > bytes.size()) return -1;
  offset = target;
  return 0;
}

long OggReader::TellBytes(void* cursor) { return static_cast<Cursor*>(cursor)->offset; }

}  // namespace engine
