#include "engine/app/program.h"

#include <CLI/CLI.hpp>
#include <regex>

#include "build_settings.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/device/locale_tag.h"
#include "engine/store/files.h"
#include "engine/store/prefs.h"

namespace engine {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

void Require(bool holds, const std::string& expected, const std::string& given) {
  if (!holds) throw CLI::ValidationError(fmt::format("expected {}, not \"{}\"", expected, given));
}

void SetSize(Settings& settings, const std::string& text) {
  std::smatch sides;
  const auto inRange = [&](int i) {
    return std::stoi(sides[i]) >= kSmallestSide && std::stoi(sides[i]) <= kLargestSide;
  };
  Require(std::regex_match(text, sides, std::regex(R"((\d{1,5})x(\d{1,5}))")) && inRange(1) && inRange(2),
          fmt::format("WxH with sides from {} to {}", kSmallestSide, kLargestSide), text);
  settings.width = std::stoi(sides[1]);
  settings.height = std::stoi(sides[2]);
}

void SetLocale(Settings& settings, const std::string& tag) {
  Require(std::regex_match(tag, std::regex("[A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8})*")), "a tag such as de-DE", tag);
  settings.locale = tag;
}

void SetStore(Settings& settings, const std::string& name) {
  Require(ParseStore(name).has_value(), "google, amazon or ios", name);
  settings.store = *ParseStore(name);
}

void SetBuiltIn(Settings& settings, const std::string& list) {
  const auto shipped = SplitList(build::kBuiltIn);
  settings.builtIn = SplitList(list);
  for (const std::string& pack : settings.builtIn) {
    Require(std::ranges::count(shipped, pack) > 0, fmt::format("packs out of {}", build::kBuiltIn), pack);
  }
}

void SetServices(Settings& settings, const std::string& url) {
  Require(std::regex_match(url, std::regex(R"(https?://[^/\s]+\S*)")), "an http or https address", url);
  settings.services = url.substr(0, url.find_last_not_of('/') + 1);
}

void DeclareOptions(CLI::App& app, Settings& settings) {
  const auto add = [&](const char* name, const char* value, const char* help,
                       void (*set)(Settings&, const std::string&)) {
    const auto apply = [&settings, name, set](const std::string& text) {
      try {
        set(settings, text);
      } catch (const CLI::ValidationError& error) {
        throw CLI::ValidationError(name, error.what());
      }
    };
    app.add_option_function<std::string>(name, apply, help)->type_name(value);
  };
  app.add_option("--data-dir", settings.dataDir, "Where preferences and downloads are kept")->type_name("DIR");
  add("--size", "WxH", "The size of the screen in pixels", SetSize);
  app.add_option("--dpi", settings.dpi, "The screen's dots per inch")->check(CLI::Range(0, 2000));
  app.add_flag("--fullscreen", settings.fullscreen, "Fill the display");
  add("--locale", "TAG", "The device language, such as de-DE", SetLocale);
  add("--store", "NAME", "The store flavour: google, amazon or ios", SetStore);
  add("--built-in", "LIST", "The packs inside the app; the others are downloaded", SetBuiltIn);
  add("--services", "URL", "The base address of every service", SetServices);
  app.add_option("--scene", settings.scene, "The scene to open after the intro")->type_name("NAME");
  app.add_option("--seed", settings.seed, "The random seed");
  app.add_flag("--verbose", settings.verbose, "Also log at information level");
}

std::filesystem::path DefaultDataFolder() {
  const auto user = files::UserDataFolder();
  if (!user) throw std::runtime_error("There is no home folder to keep the data in: set HOME or give --data-dir");
  return *user / "vantoro";
}

int Refuse(const Settings& settings, std::string_view reason, int exitCode) {
  fmt::print(stderr, "{}: {}\n", settings.headless ? "vantoro-drive" : "vantoro", reason);
  return exitCode;
}

}  // namespace

int RunProgram(int argc, char** argv, bool headless, const std::function<void()>& launch,
               const std::function<void(Engine&)>& play) {
  Settings settings = Settings::OfBuild();
  settings.headless = headless;
  settings.locale = LocaleTagFromEnvironment();

  CLI::App app(settings.productName);
  DeclareOptions(app, settings);
  try {
    app.parse(argc, argv);
    if (settings.dataDir.empty()) settings.dataDir = DefaultDataFolder();
    // Set here, before there are threads: the sound library's own log is for --verbose.
    if (!settings.verbose) setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    Engine engine(settings);
    Prefs::Open();
    launch();
    if (!settings.scene.empty() && !Scenes::Exists(settings.scene)) {
      return Refuse(settings, fmt::format("--scene: there is no scene \"{}\"", settings.scene), kExitBadOption);
    }
    play(engine);
    return 0;
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    return Refuse(settings, error.what(), kExitBadOption);
  } catch (const std::exception& error) {
    return Refuse(settings, error.what(), kExitFailure);
  }
}

}  // namespace engine
