#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::int64_t inSeconds = 0;      // from the moment of scheduling
  std::int64_t repeatSeconds = 0;  // 0 fires once
};

enum class PermissionStatus { NotRequested, Pending, Allowed, Denied };

// The device's local notifications. They are recorded and logged, and never delivered.
class Notifications {
 public:
  // Pending until the next frame, then allowed.
  static void RequestPermission();
  static PermissionStatus Permission();

  static void RegisterChannel(const NotificationChannel& channel);
  // As on a phone, a notification for a channel that was never registered is dropped.
  static void Schedule(Notification notification, const std::string& channelId);
  static void CancelAllScheduled();
  static void CancelAllDisplayed();

  static const std::vector<Notification>& Scheduled();
};

}  // namespace engine
