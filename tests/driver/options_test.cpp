#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cerrno>
#include <system_error>

#include "engine/app/program.h"
#include "engine/core/settings.h"
#include "support/drive_process.h"
#include "support/temp_dir.h"

namespace {

struct Refusal {
  std::vector<std::string> options;
  std::string line;
};

bool EndedWith(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

TEST(Options, ABadValueIsToldInOneShortPrintableLineWithoutItsPasswordHavingWrittenNothing) {
  const TempDir data;
  const std::filesystem::path fresh = data.Path() / "fresh";
  const std::string longTag(5000, 'x');
  const std::string invisible = "expected an address without spaces or invisible characters, not ";
  const Refusal refusals[] = {
      {{"--services", "user:secret@127.0.0.1:8000"},
       R"(--services: expected an http or https address, not "127.0.0.1:8000")"},
      {{"--services", "http:/ann:secret@host"}, R"(--services: expected an http or https address, not "http:/host")"},
      {{"--services", "ann:secret@x@host/p@q"}, R"(--services: expected an http or https address, not "host/p@q")"},
      {{"--services", "http://ann:se\ncret@host/"}, "--services: " + invisible + "\"http://host/\""},
      {{"--services", "http://\u202e127.0.0.1:8000"}, "--services: " + invisible + "\"http://\ufffd127.0.0.1:8000\""},
      {{"--services", "http://exa\u200bmple:8000"}, "--services: " + invisible + "\"http://exa\ufffdmple:8000\""},
      {{"--services", "http://127.0.0.1:8000/\u202epath"},
       "--services: " + invisible + "\"http://127.0.0.1:8000/\ufffdpath\""},
      {{"--services", "http://127.0.0.1:8000/a\u200db"},
       "--services: " + invisible + "\"http://127.0.0.1:8000/a\ufffdb\""},
      {{"--services", "\ufeffhttp://127.0.0.1:8000"}, "--services: " + invisible + "\"\ufffdhttp://127.0.0.1:8000\""},
      {{"--services", "http://exa\u00admple:8000"}, "--services: " + invisible + "\"http://exa\ufffdmple:8000\""},
      {{"--services", "http://127.0.0.1:8000/\u2066a"},
       "--services: " + invisible + "\"http://127.0.0.1:8000/\ufffda\""},
      {{"--services", "http://127.0.0.1:8000/\ta"}, "--services: " + invisible + "\"http://127.0.0.1:8000/\ufffda\""},
      {{"--services", "http://127.0.0.1:8000/\na"}, "--services: " + invisible + "\"http://127.0.0.1:8000/\ufffda\""},
      {{"--services", "http://127.0.0.1:8000/\u00a0a"},
       "--services: " + invisible + "\"http://127.0.0.1:8000/\u00a0a\""},
      {{"--services", "http://127.0.0.1:8000/\xff"}, "--services: " + invisible + "\"http://127.0.0.1:8000/\ufffd\""},
      {{"--scene", "NoSuchScene"}, R"(--scene: there is no scene "NoSuchScene")"},
      {{"--scene", longTag}, "--scene: there is no scene \"" + std::string(40, 'x') + "…\""},
      {{"--verbose=" + longTag}, "--verbose: expected true or false, not \"" + std::string(40, 'x') + "…\""},
      {{longTag}, "expected an option, not \"" + std::string(40, 'x') + "…\""},
      {{"--services", "http://[::1"}, R"(--services: "http://[::1" cannot be reached: Bad IPv6 address)"},
      {{"--services", "http://127.0.0.1:99999"},
       R"(--services: "http://127.0.0.1:99999" cannot be reached: Port number was not a decimal number between 0 and 65535)"},
      {{"--services", "http://127.0.0.1:0/"},
       R"(--services: "http://127.0.0.1:0/" cannot be reached: Port 0 cannot be connected to)"},
      {{"--services", "http://ann:secret@[::1/"}, R"(--services: "http://[::1/" cannot be reached: Bad IPv6 address)"},
      {{"--services", "ftp://ann:secret@host/"}, R"(--services: expected an http or https address, not "ftp://host/")"},
      {{"--locale", longTag}, "--locale: expected a tag such as de-DE, not \"" + std::string(40, 'x') + "…\""},
      {{"--locale", "de\nDE\x1b[2J"}, "--locale: expected a tag such as de-DE, not \"de�DE�[2J\""},
      {{"--locale", "\xff\xfe-de"}, "--locale: expected a tag such as de-DE, not \"��-de\""},
      {{"--dpi", "abc"}, R"(--dpi: expected a number from 0 to 2000, not "abc")"},
      {{"--dpi", "2000.5"}, R"(--dpi: expected a number from 0 to 2000, not "2000.5")"},
      {{"--dpi", "nan"}, R"(--dpi: expected a number from 0 to 2000, not "nan")"},
      {{"--seed", ""}, "--seed: expected a whole number from 0 to 4294967295, not an empty value"},
      {{"--seed", "-1"}, R"(--seed: expected a whole number from 0 to 4294967295, not "-1")"},
      {{"--scene", ""}, "--scene: expected the name of a scene, not an empty value"},
      {{"--data-dir", ""}, "--data-dir: expected a folder, not an empty value"},
  };
  for (const auto& [options, line] : refusals) {
    std::vector<std::string> command = options;
    if (options[0] != "--data-dir") command.insert(command.begin(), {"--data-dir", fresh.string()});
    DriveProcess drive(command);
    EXPECT_TRUE(EndedWith(drive.Wait(), 2)) << line;
    EXPECT_EQ(drive.Complaints(), "vantoro-drive: " + line + "\n");
  }
  EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

TEST(Options, AFolderThatCannotBeMadeIsQuotedShort) {
  const TempDir data;
  const std::string folder = (data.Path() / std::string(5000, 'x')).string();
  DriveProcess drive({"--data-dir", folder});
  EXPECT_TRUE(EndedWith(drive.Wait(), 1));
  EXPECT_EQ(drive.Complaints(), "vantoro-drive: Cannot make \"" + folder.substr(0, 40) +
                                    "…\": " + std::generic_category().message(ENAMETOOLONG) + "\n");
}

TEST(Options, AFractionOfADotPerInchAndTheLargestSeedAreTaken) {
  const TempDir data;
  DriveProcess drive({"--data-dir", data.Path().string(), "--dpi", "1.5", "--seed", "4294967295"});
  EXPECT_THAT(drive.Ask(R"({"do":"state"})"), testing::HasSubstr(R"("frame":)"));
  EXPECT_TRUE(EndedWith(drive.Wait(), 0));
  EXPECT_EQ(drive.Complaints(), "");
}

TEST(Options, AServicesAddressIsTakenWithItsSchemeInAnyCaseAndKeptInLowerCase) {
  const std::pair<std::string, std::string> addresses[] = {
      {"HTTP://127.0.0.1:8000", "http://127.0.0.1:8000"},
      {"hTTps://127.0.0.1:8000/Base/", "https://127.0.0.1:8000/Base"},
  };
  for (const auto& [given, kept] : addresses) {
    const TempDir data;
    std::vector<std::string> options = {"vantoro-drive", "--data-dir", data.Path().string(), "--services", given};
    std::vector<char*> arguments;
    for (std::string& option : options) arguments.push_back(option.data());
    std::string services;
    const auto play = [&](engine::Engine&) { services = engine::Settings::Current().services; };
    const int code = engine::RunProgram(
        int(arguments.size()), arguments.data(), /*headless=*/true, [] {}, play);
    EXPECT_EQ(code, 0) << given;
    EXPECT_EQ(services, kept);
  }
}

}  // namespace
