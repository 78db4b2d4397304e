/*
 * Checks what the toolkit says about the build, the device and the screen, with a scripted device
 * in place of a real one. Values in `settings` are followed by a Restart before they are checked,
 * while fields of the scripted device and the screen's size are changed during the run. The screen
 * tests compare classes and measures with numbers worked out beforehand.
 */
#include "engine/core/screen.h"
#include "engine/device/scripted_device.h"
#include "support/engine_test.h"
#include "toolkit/device_info.h"
#include "toolkit/internet_manager.h"
#include "toolkit/my_native_bindings.h"
#include "toolkit/platform_utils.h"

using namespace engine;
using namespace EngineUtils;
using VantoroUtils::VTToolkitUtilities::AppUtils::PlatformUtils::Utils;
using VTToolkitUtilities::NativeBindings::MyNativeBindings;
using ToolkitScreen = VantoroUtils::VTToolkitUtilities::ScreenUtils::ScreenUtils;
using ToolkitDeviceTest = EngineTest;

TEST_F(ToolkitDeviceTest, TellsWhatTheBuildAndTheDeviceAre) {
  settings.store = Store::Amazon;
  settings.locale = "zh-Hant-TW";
  settings.services = "http://127.0.0.1:1";
  Restart();
  EXPECT_EQ(Utils::GetPlatformString(), "amazon");
  EXPECT_EQ(MyNativeBindings::GetPrefferedLanguage(), "zh-Hant-TW");
  EXPECT_EQ(MyNativeBindings::GetBuildNumber(), std::to_string(settings.buildNumber));

  // Taken after the Restart, so that it is the device of the run being checked.
  ScriptedDevice& device = ScriptedDevice::Current();
  device.installed = {"com.vantoro.other"};
  EXPECT_TRUE(MyNativeBindings::CanOpenApplication("com.vantoro.other"));
  EXPECT_FALSE(MyNativeBindings::CanOpenApplication("com.vantoro.absent"));
  device.network = Reachability::CarrierData;
  EXPECT_EQ(InternetManager::NetworkType(), InternetManager::NetworkTypes::Mobile);
  // The network is still CarrierData here: having a kind of connection is not enough to count as
  // working internet.
  device.online = false;
  EXPECT_FALSE(InternetManager::IsInternetWorking());
}

TEST_F(ToolkitDeviceTest, OlderSystemsGetTheDetailsPageForNotifications) {
  for (const auto& [version, page] : {std::pair{25, "APPLICATION_DETAILS"}, {26, "APP_NOTIFICATION"}}) {
    ScriptedDevice::Current().systemVersion = version;
    MyNativeBindings::OpenNotificationIntent();
    // The opened pages pile up over both rounds, so version 25 is found at index 0 and version 26
    // at index 1. If no page was opened, at() throws and the test fails.
    EXPECT_TRUE(Device::Current().Opened().at(size_t(version - 25)).find(page) != std::string::npos) << version;
  }
}

TEST_F(ToolkitDeviceTest, ScreensFallIntoTheirClassesEitherWayRound) {
  using enum ScreenType;
  // `shape` goes by proportions alone, `device` also by physical size where the dpi is known.
  // 2560x1600 has a diagonal of about 3019 pixels: 12.6 inches at 240 dpi, a tablet, but 6 inches
  // at 500, a phone. With a dpi of 0 the proportions decide, 1.61 still being a tablet and 1.71 a
  // phone. `isIpad` ignores the dpi and holds up to 1.6, but no longer at 1.61.
  const struct {
    int width, height;
    float dpi;
    ScreenType shape, device;
    bool isIpad;
  } cases[] = {
      {2048, 1536, 264, Tablet, Tablet, true}, {1240, 800, 0, Tablet, Tablet, true},
      {2560, 1600, 240, Phone, Tablet, true},  {2560, 1600, 500, Phone, Phone, true},
      {1610, 1000, 0, Phone, Tablet, false},   {1710, 1000, 0, Phone, Phone, false},
      {1900, 1000, 0, Phone, Phone, false},    {2400, 1080, 0, LongPhone, Phone, false},
  };
  for (const auto& screen : cases) {
    settings.dpi = screen.dpi;
    Restart();
    // The same classes are expected upright and on the side, so none may take the width for the
    // longer side.
    for (const auto& [width, height] : {std::pair{screen.width, screen.height}, {screen.height, screen.width}}) {
      SCOPED_TRACE(testing::Message() << width << "x" << height);
      Screen::Resize(width, height);
      EXPECT_EQ(ScreenUtils::GetScreenType(), screen.shape);
      EXPECT_EQ(ToolkitScreen::GetDeviceType(), screen.device);
      EXPECT_EQ(DeviceInfo::IsIpad(), screen.isIpad);
    }
  }
}

TEST_F(ToolkitDeviceTest, MeasuresTheScreenInCanvasAndWorldUnits) {
  Screen::Resize(1280, 720);
  // A canvas 1080 high is 1280 / 720 * 1080 = 1920 wide on this screen, and half of that is 960.
  EXPECT_FLOAT_EQ(ScreenUtils::ScreenWidthUI(0.5f, 1080), 960);
  EXPECT_NEAR(ScreenUtils::ConstantValue(0.5f), 5.4f, 1e-4);
  // The world is 10.8 units high, hence 19.2 wide at 16:9, and its left edge lies at -9.6 with the
  // centre at 0.
  EXPECT_NEAR(ScreenUtils::GetScreenInWorldPoint(0, 1).x, -9.6f, 1e-4);
  EXPECT_NEAR(ScreenUtils::PointsToPixels(2), 200, 1e-3);
  Screen::Resize(1080, 1920);
  // On the upright screen the width is the shorter side: 1080 / 1920 * 1080 = 607.5.
  EXPECT_FLOAT_EQ(ScreenUtils::ConstantValueUI(1), 607.5f);
}
