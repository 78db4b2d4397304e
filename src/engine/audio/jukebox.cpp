/*
 * Keeps an entry for each started clip in one service object, and steers the entry's Playback,
 * which does the timing. In the Tweens phase Lists moves the fades of the music on, then drops the
 * entries whose playback is over. Option volume, list volume and fade are multiplied into the
 * playback's state by PassOnVolume, so a change to one of them is not heard until that has run.
 */
#include "engine/audio/jukebox.h"

#include <array>
#include <list>

#include "engine/audio/audio_source.h"
#include "engine/audio/playback.h"
#include "engine/core/scenes.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kMusicFadeSeconds = 1;
constexpr int kMusicPriority = 0;

}  // namespace

class Jukebox::Lists : public System {
 public:
  // A linked list leaves the other entries where they are when one is added or removed, so
  // references to them stay good.
  std::list<Entry> entries;  // The newest first.
  std::array<float, 3> volumes{1, 1, 1};
  int lastId = 0;

  Lists() { Scenes::Loaded().Add(*this, &Lists::DropEntriesOfOldScene); }

  void ForEachMusic(auto action) {
    for (Entry& entry : entries) {
      if (entry._list == kMusic) action(entry);
    }
  }

 private:
  void Run(Phase phase) override {
    if (phase != Phase::Tweens) return;
    ForEachMusic([](Entry& entry) { entry.Fade(Time::RealDelta()); });
    entries.remove_if([](const Entry& entry) { return entry._playback->state.IsOver(); });
  }

  // A scene loads at the very start of a frame, so whatever began in this frame was started by the new scene.
  void DropEntriesOfOldScene(const std::string&, LoadMode mode) {
    if (mode != LoadMode::Single) return;
    entries.remove_if([](Entry& entry) {
      const bool drop = !entry._options.persist && entry._firstFrame < Time::Frame();
      // The audio system holds the playback too, so dropping the entry alone would leave it
      // sounding. It stops without a fade, since no entry remains to carry one out.
      if (drop) entry._playback->Stop();
      return drop;
    });
  }
};

int Jukebox::Play(List list, Ref<AudioClip> clip, PlayOptions options) {
  if (!clip) return kNoId;
  Lists& lists = Service<Lists>();
  Entry& entry = lists.entries.emplace_front(++lists.lastId, list, *clip, options);
  entry.Play();
  return entry.id;
}

Ref<Jukebox::Entry> Jukebox::Find(List list, Ref<AudioClip> clip) {
  for (Entry& entry : Service<Lists>().entries) {
    if (entry._list == list && entry._clip == clip) return entry;
  }
  return nullptr;
}

Ref<Jukebox::Entry> Jukebox::Find(Ref<AudioClip> clip) {
  for (const List list : {kMusic, kSounds, kUiSounds}) {
    if (const Ref<Entry> entry = Find(list, clip)) return entry;
  }
  return nullptr;
}

float Jukebox::Volume(List list) { return Service<Lists>().volumes[list]; }

void Jukebox::SetVolume(List list, float volume) {
  Service<Lists>().volumes[list] = Clamp01(volume);
  // Only music passes its volume on in each frame, so sounds would miss the change without this.
  // Entries of the other lists just work out the same product again.
  for (Entry& entry : Service<Lists>().entries) entry.PassOnVolume();
}

void Jukebox::PauseAllMusic() {
  Service<Lists>().ForEachMusic([](Entry& entry) { entry._playback->Pause(); });
}

void Jukebox::ResumeAllMusic() {
  Service<Lists>().ForEachMusic([](Entry& entry) { entry._playback->Resume(); });
}

void Jukebox::StopAllMusic() {
  Service<Lists>().ForEachMusic([](Entry& entry) { entry.Stop(); });
}

Jukebox::Entry::Entry(int entryId, List list, AudioClip& clip, PlayOptions options)
    : id(entryId), _list(list), _clip(clip), _options(options), _firstFrame(Time::Frame()) {}

bool Jukebox::Entry::IsPlaying() const { return _playback->IsPlaying() && !_fadingOut; }

void Jukebox::Entry::Play() {
  // A playback that is over cannot be revived, so a new one takes its place. Music still fading
  // out keeps its playback and rises again from the level it had reached.
  if (!_playback || _playback->state.IsOver()) {
    _playback = Playback::Start(*_clip);
    _playback->state.loop = _options.loop;
    _playback->state.priority = _list == kMusic ? kMusicPriority : AudioSource::kDefaultPriority;
    _fade = _list == kMusic ? 0 : 1;
  }
  _playback->Resume();
  _fadingOut = false;
  PassOnVolume();
}

void Jukebox::Entry::Stop() {
  _fadingOut = true;
  // Playing music only gets the flag, and Fade stops it once it is silent. Paused music has
  // nothing to fade, so it ends here.
  if (_list != kMusic || _playback->IsPaused()) _playback->Stop();
}

void Jukebox::Entry::Fade(float seconds) {
  // Paused music keeps its fade level. If it was paused while fading out, the fade still runs to
  // its end, so that the entry goes.
  if (_playback->IsPaused() && !_fadingOut) return;
  _fade = Clamp01(_fade + (_fadingOut ? -seconds : seconds) / kMusicFadeSeconds);
  if (_fadingOut && _fade == 0) _playback->Stop();
  PassOnVolume();
}

// The root keeps the power even while one tune gives way to another, and lets a short clip be heard as it fades in.
void Jukebox::Entry::PassOnVolume() {
  // With an option volume of 0.8, a list volume of 0.5 and a fade of 0.25, this gives 0.8 * 0.5 *
  // 0.5 = 0.2.
  _playback->state.volume = Clamp01(_options.volume) * Volume(_list) * std::sqrt(_fade);
}

}  // namespace engine
