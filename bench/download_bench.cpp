#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "content/bundle_content_manager.h"
#include "engine/bundle/bundle_cache.h"
#include "engine/core/engine.h"
#include "engine/store/files.h"
#include "harness/figures.h"
#include "scenes/content/bundle_controllers.h"
#include "support/bundle_maker.h"
#include "support/temp_dir.h"
#include "support/test_settings.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int kPictures = 50;
// A real level, since a bundle is read as one before it is cached.
constexpr const char* kLevel = "space-level-5";

// The site's bundle of a level, grown by noise, which packs no better than real pictures do.
std::string MakeLargeBundle(const Settings& settings) {
  const std::string site = std::filesystem::weakly_canonical(settings.resourceDir / "../../site").string();
  const std::string path =
      fmt::format("/cdn/{}/android/{}/{}.bundle", settings.applicationId, settings.buildNumber, kLevel);
  ZipEntries entries = ReadZip(files::Read(site + path).value_or(""));
  std::mt19937 random;
  for (int i = 0; i < kPictures; ++i) {
    std::string bytes(files::kMebibyte, 0);
    std::ranges::generate(bytes, [&] { return char(random()); });
    entries.emplace_back("noise/" + std::to_string(i) + ".png", std::move(bytes));
  }
  return MakeZip(entries);
}

// Serves straight from memory. The tests' server copies each answer, which would flatter the comparison.
class BundleServer {
 public:
  explicit BundleServer(std::string bundle) : _bundle(std::move(bundle)) {
    _server.Get(".*bundle", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(_bundle.size(), "application/zip", [this](size_t at, size_t size, auto& sink) {
        return sink.write(_bundle.data() + at, size);
      });
    });
    url = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
    _thread = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  ~BundleServer() { _server.stop(); }

  std::string url;

 private:
  const std::string _bundle;
  httplib::Server _server;
  std::jthread _thread;
};

// Frames come a millisecond apart, so that the time is the transfer's and not the display's.
bool DownloadThroughQueue(Engine& app, double& worstFrame) {
  BundleContentManager& content = *BundleContentManager::Instance;
  std::optional<bool> arrived;
  content.AddBundleInFrontOfQueee(std::string(kLevel) + ".bundle", std::string(kLevel) + "-scene", nullptr,
                                  {content, [&](Ref<Bundle>) { arrived = true; }}, {content, [&] { arrived = false; }});
  while (!arrived) {
    const Stopwatch frame;
    app.Step(1.0 / 60);
    worstFrame = std::max(worstFrame, frame.Milliseconds());
    std::this_thread::sleep_for(1ms);
  }
  return *arrived;
}

// A 50 MB bundle, from the request until it is checked, cached and loaded, in turns with curl saving it to a file.
void LargeBundleDownload(benchmark::State& state) {
  const TempDir data;
  Settings settings = TestSettings(data.Path());
  const BundleServer server(MakeLargeBundle(settings));
  settings.services = server.url;
  Engine app(settings);
  AddBundleControllers();
  app.Step(0);

  const files::Path copy = data.Path() / "copy";
  const std::string curl =
      "curl --silent --fail --noproxy '*' -o " + copy.string() + " " + server.url + "/large.bundle";
  std::vector<double> ours, curls, worstFrames;
  for (auto _ : state) {
    const Stopwatch curling;
    if (std::system(curl.c_str()) != 0) return state.SkipWithError("curl failed");
    curls.push_back(curling.Milliseconds());
    files::Remove(copy);

    const Stopwatch downloading;
    if (!DownloadThroughQueue(app, worstFrames.emplace_back())) return state.SkipWithError("the download failed");
    ours.push_back(downloading.Milliseconds());
    state.SetIterationTime(ours.back() / 1000);
    Bundle::UnloadAll();
    BundleCache::Clear();
  }
  ReportAtMost("50 MB bundle, against curl", Median(ours) / Median(curls), 1.5, "x");
  ReportAtMost("50 MB bundle, worst frame (median of runs)", Median(worstFrames), 2, "ms");
}
BENCHMARK(LargeBundleDownload)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
