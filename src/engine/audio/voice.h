#pragma once

#include <array>

#include "engine/audio/ogg_reader.h"
#include "engine/audio/voice_state.h"

namespace engine {

// Streams one clip through an OpenAL source, so that starting even a long tune decodes only its first moments.
class Voice {
 public:
  explicit Voice(const VoiceState& state);
  ~Voice();

  void Apply(const VoiceState& state);

  // Decodes ahead. Call it at least every tenth of a second.
  void Feed(double elapsedSeconds);

  bool IsFinished() const;
  int Priority() const { return _state.priority; }

 private:
  void Place();
  void Queue(unsigned buffer);
  int Query(int property) const;

  VoiceState _state;
  OggReader _reader;
  unsigned _source = 0;
  std::array<unsigned, 4> _buffers{};
  double _secondsSinceStop = 0;
};

}  // namespace engine
