/*
 * Opens an OpenAL device, either the default card or a loopback that renders into memory, and
 * turns voice states into voices on it. Each Update applies the changes first, then feeds all
 * voices, then removes the finished ones, so a new voice starts sounding in the update that brings
 * it.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kMostVoices = 32;

// A context must no longer be current when it is destroyed.
void CloseContext(ALCcontext* context) {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

// Without a card ALSA fills the console with complaints, where our one warning is enough.
void SilenceAlsa() {
  // Looked up at run time, so the engine also runs where ALSA is not installed. The library is
  // left open, which keeps the handler in place.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

}  // namespace

struct Mixer::Device {
  explicit Device(ALCdevice* opened) : handle(opened, alcCloseDevice) {}

  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle;
  // Declared after the handle so that it is destroyed first: a device cannot be closed while it
  // still has a context.
  std::unique_ptr<ALCcontext, decltype(&CloseContext)> context{nullptr, CloseContext};
};

std::unique_ptr<Mixer> Mixer::OpenSoundCard() {
  SilenceAlsa();
  return Open(Device(alcOpenDevice(nullptr)), nullptr);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
  constexpr ALCint kFormat[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  return Open(Device(alcLoopbackOpenDeviceSOFT(nullptr)), kFormat);
}

std::unique_ptr<Mixer> Mixer::Open(Device device, const int* attributes) {
  if (!device.handle) return nullptr;
  device.context.reset(alcCreateContext(device.handle.get(), attributes));
  if (!device.context || !alcMakeContextCurrent(device.context.get())) return nullptr;
  auto mixer = std::make_unique<Mixer>();
  mixer->_device = std::make_unique<Device>(std::move(device));
  return mixer;
}

// Defined here, where Device is complete. The voices are declared after the device and so go
// first, while the context they need to delete their sources still exists.
Mixer::~Mixer() = default;

void Mixer::Update(const VoiceStates& changes, double elapsedSeconds) {
  for (const auto& [number, state] : changes) Apply(number, state);
  for (auto& [number, voice] : _voices) voice.Feed(elapsedSeconds);
  std::erase_if(_voices, [](const auto& entry) { return entry.second.IsFinished(); });
}

void Mixer::Render(std::span<float> samples) {
  // The call counts frames, not floats: 882 floats are 441 frames, or 10 ms.
  alcRenderSamplesSOFT(_device->handle.get(), samples.data(), samples.size() / 2);
}

void Mixer::Apply(int number, const VoiceState& state) {
  // Only a number above all earlier ones gets a voice, so a playing that lost its voice stays
  // silent. This relies on the map's ascending order: after 7, numbers 8 and 9 both pass, but 9
  // before 8 would shut 8 out. MakeRoomFor comes last because it may remove a voice.
  if (number > _newestVoice && !state.IsOver() && MakeRoomFor(state.priority)) _voices.emplace(number, state);
  _newestVoice = std::max(_newestVoice, number);
  if (const auto found = _voices.find(number); found != _voices.end()) found->second.Apply(state);
}

// When all voices are taken, the oldest of the least important ones gives way for good.
bool Mixer::MakeRoomFor(int priority) {
  if (_voices.size() < kMostVoices) return true;
  // A higher number means less important, and the first of equals is the oldest. Of voices 3, 5
  // and 9 with priorities 10, 20 and 20, voice 5 goes, unless the newcomer's priority is above 20.
  const auto least = std::ranges::max_element(_voices, {}, [](const auto& entry) { return entry.second.Priority(); });
  if (least->second.Priority() < priority) return false;
  _voices.erase(least);
  return true;
}

}  // namespace engine
