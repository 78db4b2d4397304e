/*
 * Tests the device layer against a scripted device, which records what would be opened and lets a
 * test choose the installed apps and whether there is a store. Alerts, notifications and review
 * requests keep state between calls, so the order of the calls within a test matters. Restart
 * begins the engine anew with the current settings, which shows what outlives a session.
 */
#include <gmock/gmock.h>

#include "engine/device/alerts.h"
#include "engine/device/bridge.h"
#include "engine/device/locale_tag.h"
#include "engine/device/notifications.h"
#include "engine/device/scripted_device.h"
#include "engine/device/store_services.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using DeviceTest = EngineTest;

TEST(LocaleTag, IsWhatAPhoneWouldGive) {
  // Chinese gains a script that follows from its region, "zh_CN" giving "zh-Hans-CN". Encoding and
  // modifier are dropped, and the locales without a language become "en-US".
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "de-DE"}, {"zh_CN", "zh-Hans-CN"}, {"zh_TW.Big5", "zh-Hant-TW"},
      {"sr_RS@latin", "sr-RS"}, {"fil_PH", "fil-PH"},    {"fr", "fr"},
      {"C.UTF-8", "en-US"},     {"POSIX", "en-US"},
  };
  for (const auto& [posix, tag] : cases) EXPECT_EQ(LocaleTagFromPosix(posix), tag);
}

TEST_F(DeviceTest, OpensWebMailAndStoreAddressesOnly) {
  // Schemes match in either case, but a line break inside an otherwise good web address is enough
  // to refuse it.
  for (const char* url : {"file:///etc/passwd", "--help", "", "javascript:1", "http://a\nb", "HTTPS://a.example",
                          "mailto:a@b.example", "market://details?id=a", "amzn://apps/android?p=a"}) {
    Device::Current().OpenUrl(url);
  }
  EXPECT_THAT(Device::Current().Opened(), ElementsAre("HTTPS://a.example", "mailto:a@b.example",
                                                      "market://details?id=a", "amzn://apps/android?p=a"));
}

TEST_F(DeviceTest, TheIdBelongsToTheInstallation) {
  const std::string id = Device::Current().UniqueId();
  Restart();
  EXPECT_EQ(Device::Current().UniqueId(), id);
  // The id is kept under the data folder, so another folder acts as another installation.
  settings.dataDir /= "another";
  Restart();
  EXPECT_NE(Device::Current().UniqueId(), id);
}

TEST_F(DeviceTest, TheBridgeFindsAndLaunchesInstalledApps) {
  ScriptedDevice::Current().installed = {"com.example.farm"};
  const NativeValue activity = Bridge::CurrentActivity();
  const NativeValue packages = activity.Call("getPackageManager");
  // The game's own package is found although the installed list does not name it.
  EXPECT_NO_THROW(packages.Call("getPackageInfo", {activity.Call("getPackageName"), 0}));
  EXPECT_THROW(packages.Call("getPackageInfo", {"com.example.zoo", 0}), BridgeError);
  // An absent app is a null intent here but an exception from getPackageInfo, so callers have to
  // handle both.
  EXPECT_TRUE(packages.Call("getLaunchIntentForPackage", {"com.example.zoo"}).IsNull());

  activity.Call("startActivity", {packages.Call("getLaunchIntentForPackage", {"com.example.farm"})});
  const NativeValue settingsPage =
      Bridge::New("android.content.Intent", {"android.settings.APP_NOTIFICATION_SETTINGS"});
  activity.Call("startActivity", {settingsPage});
  EXPECT_THAT(Device::Current().Opened(),
              ElementsAre("com.example.farm", "android.settings.APP_NOTIFICATION_SETTINGS"));

  EXPECT_THROW(activity.Call("startActivity", {"not an intent"}), BridgeError);
  EXPECT_THROW(Bridge::CallStatic("no.such.Class", "GetLocaleCode"), BridgeError);
}

TEST_F(DeviceTest, AlertsWaitTheirTurnAndSkipTheActionOfADeadOwner) {
  std::string pressed;
  Tracked owner;
  auto doomed = std::make_unique<Tracked>();
  Alerts::Show({"first", "", {{"Yes", {owner, [&] { pressed += "yes"; }}}, {"No", {owner, [&] { pressed += "no"; }}}}});
  Alerts::Show({"second", "", {{"OK", {*doomed, [&] { pressed += "ok"; }}}}});
  // The owner dies while its alert is still queued. The alert must appear and be answered all the
  // same; only its action is skipped.
  doomed.reset();

  // Buttons count from 0, so an alert with two has no button 2, and a refused answer leaves it on
  // show.
  EXPECT_FALSE(Alerts::Answer(2));
  EXPECT_EQ(Alerts::Current()->title, "first");
  EXPECT_TRUE(Alerts::Answer(1));
  EXPECT_EQ(Alerts::Current()->title, "second");
  EXPECT_TRUE(Alerts::Answer(0));
  EXPECT_FALSE(Alerts::Answer(0));
  EXPECT_EQ(pressed, "no");
}

TEST_F(DeviceTest, ANotificationNeedsItsChannel) {
  // Without its channel a notification is dropped, not held: registering the channel afterwards
  // does not bring it back.
  Notifications::Schedule({.text = "lost"}, "channel");
  Notifications::RegisterChannel({"channel"});
  Notifications::Schedule({.text = "kept"}, "channel");
  EXPECT_THAT(Notifications::Scheduled(), ElementsAre(testing::Field(&Notification::text, "kept")));
}

TEST_F(DeviceTest, AReviewIsLaunchedOnlyFromARequestThatSucceeded) {
  Tracked owner;
  // The round without a store has to come first. The launch count runs on between rounds, and an
  // earlier launch would break the expected 0 before the step.
  for (const bool hasStore : {false, true}) {
    ScriptedDevice::Current().hasStore = hasStore;
    ReviewFlow::Request({owner, ReviewFlow::Launch});
    EXPECT_EQ(ReviewFlow::LaunchCount(), 0);
    Step();
    EXPECT_EQ(ReviewFlow::LaunchCount(), hasStore ? 1 : 0);
  }
}

}  // namespace
}  // namespace engine
