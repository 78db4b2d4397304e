/*
 * Speaks a text by running espeak-ng, which writes a WAV file that is read back, decoded and then
 * polished. The silence is trimmed first and the loudness set next. The headroom comes last, since
 * raising the loudness may have pushed the peak too high.
 */
#include "sound/speech.h"

#include <glib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "core/files.h"

namespace baker {
namespace {

constexpr double kLoudness = -18;
constexpr size_t kWavHeaderBytes = 44;
constexpr size_t kWavRateOffset = 24;

template <class T>
T ValueAt(const std::string& bytes, size_t offset) {
  T value;
  std::memcpy(&value, &bytes[offset], sizeof value);
  return value;
}

Wave DecodeMonoWav(const std::string& bytes) {
  // A header without samples counts as a failure. The check also keeps the read of the rate within
  // the string.
  if (bytes.size() <= kWavHeaderBytes) throw std::runtime_error("espeak-ng said nothing");
  Wave wave{ValueAt<int32_t>(bytes, kWavRateOffset), {{}}};
  // A lone last byte is skipped. Dividing by 32768 turns -32768 into -1 and 16384 into 0.5.
  for (size_t offset = kWavHeaderBytes; offset + 1 < bytes.size(); offset += 2) {
    wave.channels[0].push_back(ValueAt<int16_t>(bytes, offset) / 32768.f);
  }
  return wave;
}

// Leaves an empty file behind for another program to fill by its name; the caller must remove it.
std::string NewTemporaryFile() {
  g_autofree char* path = nullptr;
  const int descriptor = g_file_open_tmp("vantoro-speech-XXXXXX", &path, nullptr);
  if (descriptor < 0) throw std::runtime_error("cannot make a temporary file");
  close(descriptor);
  return path;
}

bool RunProgram(std::vector<const char*> words) {
  // The argument list must end in a null pointer. No shell reads the words, so quotes and spaces
  // in a text need no escaping.
  words.push_back(nullptr);
  int status = 0;
  const bool ran = g_spawn_sync(nullptr, const_cast<char**>(words.data()), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                                nullptr, nullptr, nullptr, &status, nullptr);
  return ran && status == 0;
}

}  // namespace

// The espeak-ng library keeps state from one text to the next, so only a process per text always gives the same bytes.
Wave Speak(const std::string& voice, const std::string& text) {
  const std::string file = NewTemporaryFile(), gentleVoice = voice + "+f3";
  // The "--" ends the options, so a text that begins with a dash is still spoken.
  const bool spoken =
      RunProgram({"espeak-ng", "-v", gentleVoice.c_str(), "-s", "145", "-w", file.c_str(), "--", text.c_str()});
  const std::string wav = ReadFile(file);
  // Removed before the outcome is checked, so that a failed run does not leave it behind.
  std::filesystem::remove(file);
  if (!spoken) throw std::runtime_error("espeak-ng cannot speak with the voice " + voice);

  Wave wave = DecodeMonoWav(wav);
  TrimAndSoften(wave);
  SetLoudness(wave, kLoudness);
  LeaveHeadroom(wave);
  return wave;
}

}  // namespace baker
