/*
 * Streams a clip by passing a few buffers round: Queue decodes into one and hands it to the
 * source, and Feed takes back those already played and queues them again. Apply only stores the
 * state and sets the source's properties, while starting and resuming are left to Feed.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace engine {
namespace {

using Phase = VoiceState::Phase;

// About 93 ms at 44.1 kHz, so four buffers hold some 0.37 seconds.
constexpr size_t kBufferFrames = 4096;

// OpenAL ramps a change of gain but cuts a stop, which clicks. So a stopped voice runs on silently for a moment.
constexpr double kReleaseSeconds = 0.05;

}  // namespace

// The reader looks straight into the string that the state's pointer keeps alive, so later states
// must carry the same one.
Voice::Voice(const VoiceState& state) : _state(state), _reader(*_state.ogg) {
  alGenSources(1, &_source);
  alGenBuffers(_buffers.size(), _buffers.data());
  alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
  if (state.seconds > 0) _reader.Seek(state.seconds);
  for (const ALuint buffer : _buffers) Queue(buffer);
}

Voice::~Voice() {
  // The source goes first, because buffers still queued on a source cannot be deleted.
  alDeleteSources(1, &_source);
  alDeleteBuffers(_buffers.size(), _buffers.data());
}

void Voice::Apply(const VoiceState& state) {
  _state = state;
  alSourcef(_source, AL_GAIN, state.phase == Phase::kStopped ? 0 : state.volume);
  alSourcef(_source, AL_PITCH, state.pitch);
  Place();
  if (state.phase == Phase::kPaused) alSourcePause(_source);
}

void Voice::Place() {
  // Queue uploads stereo even for mono clips, and OpenAL does not place stereo in space unless
  // told to.
  alSourcei(_source, AL_SOURCE_SPATIALIZE_SOFT, _state.placement.has_value());
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, !_state.placement);
  if (!_state.placement) return;
  const auto& [offset, minDistance, maxDistance] = *_state.placement;
  alSource3f(_source, AL_POSITION, offset.x, offset.y, 0);
  alSourcef(_source, AL_REFERENCE_DISTANCE, minDistance);
  alSourcef(_source, AL_MAX_DISTANCE, maxDistance);
}

void Voice::Feed(double elapsedSeconds) {
  if (_state.phase == Phase::kStopped) _secondsSinceStop += elapsedSeconds;
  // A voice that has ended is still fed, so that its last sound is heard even if the engine's
  // clock is ahead of the card.
  if (_state.phase == Phase::kStopped || _state.phase == Phase::kPaused) return;

  // Asked first: a source that stops after its buffers were counted would play them again.
  const bool idle = Query(AL_SOURCE_STATE) != AL_PLAYING;
  for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(_source, 1, &buffer);
    Queue(buffer);
  }
  // Covers the first start, resuming after a pause, and a source that ran dry because Feed came
  // late.
  if (idle && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(_source);
}

bool Voice::IsFinished() const {
  return _secondsSinceStop > kReleaseSeconds || (_state.IsOver() && Query(AL_BUFFERS_QUEUED) == 0);
}

void Voice::Queue(ALuint buffer) {
  std::array<OggReader::Frame, kBufferFrames> frames;
  size_t count = _reader.Read(frames);
  // Fills the rest from the beginning, so the loop has no gap: with 1000 frames left, up to 3096
  // more follow in the same buffer.
  if (count < frames.size() && _state.loop) {
    _reader.Seek(0);
    count += _reader.Read(std::span(frames).subspan(count));
  }
  // With nothing left to decode the buffer stays out of the queue, which so shrinks to the zero
  // that IsFinished waits for.
  if (count == 0) return;
  alBufferData(buffer, AL_FORMAT_STEREO16, frames.data(), count * sizeof frames[0], _reader.Rate());
  alSourceQueueBuffers(_source, 1, &buffer);
}

int Voice::Query(int property) const {
  ALint value = 0;
  alGetSourcei(_source, property, &value);
  return value;
}

}  // namespace engine
