/*
 * Opens the small print links of a text straight on the device, without a sound callback in
 * between. A click goes from OnPointerClick through OnLinkPressed to OpenUrl, which holds a lock
 * of its own for as long as LinkOpener does. Ids unknown to SmallPrintUrl open nothing but still
 * take the lock.
 */
#include "parents/links/link_opener_old.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "parents/links/link_opener_rich_text.h"
#include "shell/audio/audio_clip_extensions.h"

using namespace engine;
using VTToolkitUtilities::VTToolkitUtilities::AppUtils::Engine::LinkOpener;
using VTToolkitUtilities::VTToolkitUtilities::RichText::LinkUnder;

void LinkOpenerOld::OnPointerClick(PointerEvent& event) {
  if (const auto link = LinkUnder(GetObject(), event)) OnLinkPressed(link->id);
}

void LinkOpenerOld::OnLinkPressed(std::string urlID) { StartTask(OpenUrl(std::move(urlID))); }

Task LinkOpenerOld::OpenUrl(std::string urlID) {
  // Played before the lock is tested, so dropped clicks are heard too.
  AudioClipExtensions::PlaySound(_commonAudioClips->clickClip);
  if (!std::exchange(canOpenUrl, false)) co_return;
  if (const auto url = LinkOpener::SmallPrintUrl(urlID)) Device::Current().OpenUrl(*url);
  co_await Seconds(LinkOpener::kLockSeconds);
  log::Info("CAN OPEN URL");
  canOpenUrl = true;
}
