/*
 * Turns the command line into Settings and runs the game with them, reporting whatever goes wrong
 * as one line on stderr and an exit code. Each setter checks the text of one option and throws
 * through Require if it does not fit; DeclareOptions ties the setters to their option names.
 * RunProgram fills in the defaults first, lets parsing overwrite them, then starts the engine and
 * plays. Its handlers turn the exceptions of all these steps into exit codes.
 */
#include "engine/app/program.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <limits>
#include <regex>

#include "build_settings.h"
#include "engine/app/address_space.h"
#include "engine/app/process_start.h"
#include "engine/core/log.h"
#include "engine/core/parse_number.h"
#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/device/locale_tag.h"
#include "engine/device/url.h"
#include "engine/store/files.h"
#include "engine/store/prefs.h"

namespace engine {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
constexpr float kLargestDpi = 2000;

// Throws the error type that the option callback in DeclareOptions catches, so the message need
// not name the option.
void Require(bool holds, const std::string& expected, const std::string& given) {
  if (!holds) throw CLI::ValidationError(fmt::format("expected {}, not {}", expected, Quoted(given)));
}

void SetDataDir(Settings& settings, const std::string& folder) {
  // An empty folder would be the one the game was started in.
  Require(!folder.empty(), "a folder", folder);
  settings.dataDir = folder;
}

void SetSize(Settings& settings, const std::string& text) {
  std::smatch sides;
  const auto inRange = [&](int i) {
    return std::stoi(sides[i]) >= kSmallestSide && std::stoi(sides[i]) <= kLargestSide;
  };
  // The match has to come first, because `inRange` reads its groups. Five digits at most keep
  // std::stoi from overflowing: 99999 still converts and is then refused by the range, as is
  // 63x480.
  Require(std::regex_match(text, sides, std::regex(R"((\d{1,5})x(\d{1,5}))")) && inRange(1) && inRange(2),
          fmt::format("WxH with sides from {} to {}", kSmallestSide, kLargestSide), text);
  settings.width = std::stoi(sides[1]);
  settings.height = std::stoi(sides[2]);
}

void SetDpi(Settings& settings, const std::string& text) {
  const std::optional<float> dpi = ParseNumber<float>(text);
  // Both ends are allowed. A NaN fails the comparisons and is refused too.
  Require(dpi && *dpi >= 0 && *dpi <= kLargestDpi, fmt::format("a number from 0 to {}", kLargestDpi), text);
  settings.dpi = *dpi;
}

void SetLocale(Settings& settings, const std::string& tag) {
  // Accepts "de", "pt_BR" and "zh-Hant-TW", but not "english", whose first part is longer than
  // three letters.
  Require(std::regex_match(tag, std::regex("[A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8})*")), "a tag such as de-DE", tag);
  settings.locale = tag;
}

void SetStore(Settings& settings, const std::string& name) {
  Require(ParseStore(name).has_value(), "google, amazon or ios", name);
  settings.store = *ParseStore(name);
}

void SetBuiltIn(Settings& settings, const std::string& list) {
  // The option can narrow the build's own list of packs but not add to it; the first unknown pack
  // is the one named in the refusal.
  const auto shipped = SplitList(build::kBuiltIn);
  settings.builtIn = SplitList(list);
  for (const std::string& pack : settings.builtIn) {
    Require(std::ranges::count(shipped, pack) > 0, fmt::format("packs out of {}", build::kBuiltIn), pack);
  }
}

void SetServices(Settings& settings, const std::string& url) {
  // The HTTP client would take such an address and then fail every request with it.
  Require(IsVisibleText(url), "an address without spaces or invisible characters", url);
  Require(std::regex_match(url, std::regex(R"(https?://[^/\s]+\S*)", std::regex::icase)), "an http or https address",
          url);
  if (const std::string why = WhyUnreachable(url); !why.empty()) {
    throw CLI::ValidationError(fmt::format("{} cannot be reached: {}", Quoted(url), why));
  }
  // The game and its log compare and show the scheme in lower case.
  const std::string scheme = UrlScheme(url);
  settings.services = scheme + url.substr(scheme.size(), url.find_last_not_of('/') + 1 - scheme.size());
}

void SetScene(Settings& settings, const std::string& name) {
  Require(!name.empty(), "the name of a scene", name);
  settings.scene = name;
}

void SetSeed(Settings& settings, const std::string& text) {
  // Text that is no such number leaves the seed empty, which the check then refuses.
  settings.seed = ParseNumber<uint32_t>(text);
  Require(settings.seed.has_value(), fmt::format("a whole number from 0 to {}", std::numeric_limits<uint32_t>::max()),
          text);
}

// The callbacks keep a reference to `settings` and run during parsing, so it must outlive
// `app.parse`.
void DeclareOptions(CLI::App& app, Settings& settings) {
  const auto add = [&](const char* name, const char* value, const char* help,
                       void (*set)(Settings&, const std::string&)) {
    // `name` and `set` are captured by value because this runs long after `add` has returned.
    const auto apply = [&settings, name, set](const std::string& text) {
      try {
        set(settings, text);
      } catch (const CLI::ValidationError& error) {
        // Thrown again with the option in front, as in "--dpi: expected a number from 0 to 2000,
        // not ...".
        throw CLI::ValidationError(name, error.what());
      }
    };
    app.add_option_function<std::string>(name, apply, help)->type_name(value);
  };
  // A flag may be given a value, as in --verbose=false, which the refusal of a wrong one quotes as any other.
  const auto addFlag = [&](const char* name, bool& flag, const char* help) {
    // CLI11 takes an empty string from a check as approval and other text as the reason for
    // refusing.
    const auto check = [](const std::string& text) {
      try {
        CLI::detail::to_flag_value(text);
        return std::string();
      } catch (const std::invalid_argument&) {
        return "expected true or false, not " + Quoted(text);
      }
    };
    app.add_flag(name, flag, help)->check(check);
  };
  add("--data-dir", "DIR", "Where preferences and downloads are kept", SetDataDir);
  add("--size", "WxH", "The size of the screen in pixels", SetSize);
  add("--dpi", "N", "The screen's dots per inch", SetDpi);
  addFlag("--fullscreen", settings.fullscreen, "Fill the display");
  add("--locale", "TAG", "The device language, such as de-DE", SetLocale);
  add("--store", "NAME", "The store flavour: google, amazon or ios", SetStore);
  add("--built-in", "LIST", "The packs inside the app; the others are downloaded", SetBuiltIn);
  add("--services", "URL", "The base address of every service", SetServices);
  add("--scene", "NAME", "The scene to open after the intro", SetScene);
  add("--seed", "N", "The random seed", SetSeed);
  addFlag("--verbose", settings.verbose, "Also log at information level");
}

// Called only when no folder was given, so a missing home folder does not matter with --data-dir.
// The exception ends in RunProgram's last handler, with kExitFailure.
std::filesystem::path DefaultDataFolder() {
  const auto user = files::UserDataFolder();
  if (!user) throw std::runtime_error("There is no home folder to keep the data in: set HOME or give --data-dir");
  return *user / "vantoro";
}

// Hands `exitCode` back so that a caller can report and return in one statement.
int Refuse(const Settings& settings, std::string_view reason, int exitCode) {
  // The reason may quote what was given, which must neither break the line nor show a password.
  const std::string line = PrintablePart(WithoutUserInfo(reason));
  // Written as the log writes, dropped if nobody reads it; fmt::print would throw.
  std::fputs(fmt::format("{}: {}\n", settings.headless ? "vantoro-drive" : "vantoro", line).c_str(), stderr);
  return exitCode;
}

}  // namespace

int RunProgram(int argc, char** argv, bool headless, const std::function<void()>& launch,
               const std::function<void(Engine&)>& play) {
  ShareMallocHeaps();
  // A headless run leaves the quit signals as the process inherited them.
  TakeOverProcess(/*quitOnSignals=*/!headless);
  Settings settings = Settings::OfBuild();
  settings.headless = headless;
  // Set before parsing, so that --locale wins over the environment.
  settings.locale = LocaleTagFromEnvironment();

  CLI::App app(settings.productName);
  DeclareOptions(app, settings);
  try {
    app.parse(argc, argv);
    // Empty means that the option was not given, since SetDataDir refuses an empty folder.
    if (settings.dataDir.empty()) settings.dataDir = DefaultDataFolder();
    // Set here, before there are threads: the sound library's own log is for --verbose.
    if (!settings.verbose) setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    // Built inside the try block, so a failure to start is also told in one line. `settings`
    // stands outside it because the handlers still need it once the engine is gone.
    Engine engine(settings);
    launch();
    // Before the data folder is claimed, so that a refused start leaves nothing behind.
    if (!settings.scene.empty() && !Scenes::Exists(settings.scene)) {
      // Can be checked no earlier than this, as `launch` is what registers the scenes.
      return Refuse(settings, "--scene: there is no scene " + Quoted(settings.scene), kExitBadOption);
    }
    Prefs::Open();
    play(engine);
    return 0;
  } catch (const CLI::Success& help) {
    // CLI11 reports --help as an exception too; `exit` prints the text and returns 0. The handlers
    // go from the derived types to the general ones, because the first that fits is taken.
    return app.exit(help);
  } catch (const CLI::ExtrasError&) {
    // Names the first leftover argument in place of CLI11's own message.
    return Refuse(settings, "expected an option, not " + Quoted(app.remaining().front()), kExitBadOption);
  } catch (const CLI::ParseError& error) {
    return Refuse(settings, error.what(), kExitBadOption);
  } catch (const std::exception& error) {
    // Failures that are not about the options, such as a missing home folder, get the other exit
    // code.
    return Refuse(settings, error.what(), kExitFailure);
  }
}

}  // namespace engine
