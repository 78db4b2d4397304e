/*
 * Stands in for a phone's notification service with one shared record of the permission request,
 * the channels and the scheduled notifications. A channel must be registered before Schedule
 * accepts anything for it.
 */
#include "engine/device/notifications.h"

#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct NotificationCentre {
  // Empty until permission is first requested.
  std::optional<std::int64_t> permissionRequestFrame;
  std::set<std::string> channels;
  std::vector<Notification> scheduled;
};

NotificationCentre& Centre() { return Service<NotificationCentre>(); }

}  // namespace

// Asking again moves the frame, so the status is Pending once more until the next one.
void Notifications::RequestPermission() { Centre().permissionRequestFrame = Time::Frame(); }

PermissionStatus Notifications::Permission() {
  const auto requested = Centre().permissionRequestFrame;
  if (!requested) return PermissionStatus::NotRequested;
  // Requested in frame 10, the permission is Pending throughout frame 10 and Allowed from frame
  // 11. Denied is never returned here.
  return *requested == Time::Frame() ? PermissionStatus::Pending : PermissionStatus::Allowed;
}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
  log::Info("Notification channel {}: {} ({})", channel.id, channel.name, channel.description);
  // The set holds ids only, so registering a channel again changes nothing but the log.
  Centre().channels.insert(channel.id);
}

void Notifications::Schedule(Notification notification, const std::string& channelId) {
  if (!Centre().channels.contains(channelId)) return log::Warning("There is no notification channel {}", channelId);
  log::Info("Notification in {} s: {}", notification.inSeconds, notification.text);
  Centre().scheduled.push_back(std::move(notification));
}

void Notifications::CancelAllScheduled() {
  log::Info("Scheduled notifications cancelled");
  // The channels stay registered, so new notifications can be scheduled at once.
  Centre().scheduled.clear();
}

void Notifications::CancelAllDisplayed() { log::Info("Displayed notifications cancelled"); }

const std::vector<Notification>& Notifications::Scheduled() { return Centre().scheduled; }

}  // namespace engine
