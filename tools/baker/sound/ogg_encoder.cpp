/*
 * Encodes a wave as an Ogg Vorbis file in memory. Encode writes the headers, feeds the frames in
 * chunks, marks the end and flushes. Samples go through the analysis state into blocks, blocks
 * become packets, and packets gather in the stream until FlushPages turns them into bytes. An
 * encoder holds the state of one stream, so each wave gets its own.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

#include "sound/wave.h"

namespace baker {
namespace {

constexpr int kStreamSerial = 1;  // Random by custom; fixed so that every bake gives the same bytes.
constexpr size_t kChunkFrames = 4096;

class OggEncoder {
 public:
  OggEncoder(const Wave& wave, float quality) : _wave(wave) {
    vorbis_info_init(&_info);
    if (vorbis_encode_init_vbr(&_info, wave.channels.size(), wave.rate, quality) != 0) {
      throw std::runtime_error("the Vorbis encoder refuses this sample rate");
    }
    vorbis_analysis_init(&_state, &_info);
    vorbis_block_init(&_state, &_block);
    ogg_stream_init(&_stream, kStreamSerial);
  }

  // Clears in the reverse order of the set-up, as later objects use earlier ones; the info has to
  // go last.
  ~OggEncoder() {
    ogg_stream_clear(&_stream);
    vorbis_block_clear(&_block);
    vorbis_dsp_clear(&_state);
    vorbis_info_clear(&_info);
  }

  std::string Encode() {
    WriteHeaders();
    // 10000 frames go in as 4096, 4096 and 1808.
    for (size_t start = 0; start < _wave.Frames(); start += kChunkFrames) {
      WriteFrames(start, std::min(kChunkFrames, _wave.Frames() - start));
    }
    WriteFrames(0, 0);  // No frames mark the end.
    FlushPages();
    return _bytes;
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet packets[3];
    vorbis_analysis_headerout(&_state, &comment, &packets[0], &packets[1], &packets[2]);
    for (ogg_packet& packet : packets) ogg_stream_packetin(&_stream, &packet);
    vorbis_comment_clear(&comment);
    // Vorbis audio has to start on a fresh page, so the headers are flushed by themselves.
    FlushPages();
  }

  void WriteFrames(size_t start, size_t count) {
    float** buffer = vorbis_analysis_buffer(&_state, count);
    for (const auto& channel : _wave.channels) std::copy_n(channel.begin() + start, count, *buffer++);
    vorbis_analysis_wrote(&_state, count);
    // A chunk may complete no block or several, so this takes what is ready; the rest waits for
    // later frames or the end mark.
    while (vorbis_analysis_blockout(&_state, &_block) == 1) {
      ogg_packet packet;
      vorbis_analysis(&_block, &packet);
      ogg_stream_packetin(&_stream, &packet);
    }
  }

  void FlushPages() {
    for (ogg_page page; ogg_stream_flush(&_stream, &page);) {
      _bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }
  }

  const Wave& _wave;
  vorbis_info _info;
  vorbis_dsp_state _state;
  vorbis_block _block;
  ogg_stream_state _stream;
  std::string _bytes;
};

}  // namespace

std::string EncodeOgg(const Wave& wave, float quality) { return OggEncoder(wave, quality).Encode(); }

}  // namespace baker
