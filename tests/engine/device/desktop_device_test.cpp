/*
 * Checks how the desktop device opens addresses, finds applications and tells whether it is
 * online. The fixture puts the data folder first in PATH and names it as XDG_DATA_HOME, so a
 * test's own xdg-open script is the one found. Each script writes what it saw to a ".seen" file
 * beside itself, and the test polls for that file.
 */
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>

#include "engine/device/device.h"
#include "engine/store/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// A desktop whose opener and applications are those in the data folder.
class DesktopDeviceTest : public EngineTest {
 protected:
  DesktopDeviceTest() {
    settings.headless = false;
    setenv("PATH", (dataDir.Path().string() + ":" + _path).c_str(), 1);
    setenv("XDG_DATA_HOME", dataDir.Path().c_str(), 1);
  }
  ~DesktopDeviceTest() override {
    setenv("PATH", _path.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
  }

 private:
  // Initialised before the constructor body changes PATH, so the destructor can put the old value
  // back.
  const std::string _path = std::getenv("PATH");
};

TEST_F(DesktopDeviceTest, AnAddressReachesTheOpenerUntouchedByAShell) {
  const files::Path opener = dataDir.Path() / "xdg-open";
  // Without a newline from printf, the file must equal the address byte for byte.
  files::Write(opener, "#!/bin/sh\nprintf %s \"$1\" > \"$0.seen\"\n");
  chmod(opener.c_str(), S_IRWXU);
  const std::string url = "https://a.example/?q=$(false) 'x';&y";

  Device::Current().OpenUrl(url);
  EXPECT_TRUE(AwaitNetwork([&] { return files::Read(opener.string() + ".seen") == url; }));
}

// The game ignores SIGPIPE for itself alone: a program that it starts may still end of a closed pipe, as usual.
TEST_F(DesktopDeviceTest, TheOpenerStartsWithTheUsualSignals) {
  const files::Path opener = dataDir.Path() / "xdg-open";
  files::Write(opener, "#!/bin/sh\ngrep SigIgn /proc/$$/status > \"$0.seen\"\n");
  chmod(opener.c_str(), S_IRWXU);
  const auto ignored = std::signal(SIGPIPE, SIG_IGN);

  Device::Current().OpenUrl("https://a.example/");
  std::signal(SIGPIPE, ignored);
  std::optional<std::string> seen;
  // The shell creates the file before grep fills it, so an empty one is not ready yet.
  ASSERT_TRUE(AwaitNetwork([&] { return (seen = files::Read(opener.string() + ".seen")) && !seen->empty(); }));
  // The hexadecimal mask follows a tab, which stoul skips; signal n is bit n - 1.
  const unsigned long mask = std::stoul(seen->substr(seen->find('\t')), nullptr, 16);
  EXPECT_EQ(mask & (1ul << (SIGPIPE - 1)), 0u) << *seen;
}

TEST_F(DesktopDeviceTest, AnAppWithADesktopEntryIsInstalled) {
  files::Write(dataDir.Path() / "applications/com.example.farm.desktop", "");
  EXPECT_TRUE(Device::Current().IsInstalled("com.example.farm"));
  EXPECT_FALSE(Device::Current().IsInstalled("com.example.zoo"));
  EXPECT_FALSE(Device::Current().IsInstalled("../applications/com.example.farm"));
}

TEST_F(DesktopDeviceTest, IsOfflineWithoutServices) {
  EXPECT_FALSE(Device::Current().IsOnline());
  settings.services = "http://127.0.0.1:1";
  Restart();
  EXPECT_TRUE(Device::Current().IsOnline());
}

}  // namespace
}  // namespace engine
