/*
 * Loads Ogg sounds by path and keeps them in a map that owns the clips, while callers get a Ref.
 * The file is opened here just to check it and learn its length; the clip keeps the compressed
 * bytes.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/audio/ogg_reader.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

using LoadedClips = std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>;

std::unique_ptr<AudioClip> ReadClip(const std::string& path) {
  auto ogg = std::make_shared<const std::string>(Resources::Read(path + ".ogg").value_or(""));
  const OggReader reader(*ogg);
  if (!reader.IsOpen() || reader.Seconds() <= 0) return nullptr;
  return std::make_unique<AudioClip>(LastSegment(path), reader.Seconds(), ogg);
}

}  // namespace

Ref<AudioClip> AudioClip::Find(std::string_view path) {
  auto& clip = Service<LoadedClips>()[std::string(path)];
  // A failed load leaves a null entry, so the next call for that path tries again.
  if (!clip) clip = ReadClip(std::string(path));
  return clip.get();
}

Ref<AudioClip> AudioClip::Load(std::string_view path) {
  const Ref<AudioClip> clip = Find(path);
  if (!clip) log::Fault("The sound \"{}\" is missing or damaged", path);
  return clip;
}

}  // namespace engine
