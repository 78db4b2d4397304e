// Screens that fill with many of the largest pictures that services may send: the frames' work while they arrive.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <atomic>
#include <thread>

#include "engine/core/scenes.h"
#include "engine/core/workers.h"
#include "engine/input/input_queue.h"
#include "engine/render/camera.h"
#include "engine/render/outside_picture.h"
#include "engine/store/files.h"
#include "engine/store/json.h"
#include "harness/figures.h"
#include "harness/levels.h"
#include "harness/timed_game.h"
#include "parents/content/documents.h"
#include "shelf/shelf_data.h"
#include "shelf/shelf_item.h"
#include "support/gradient_picture.h"
#include "support/loopback_server.h"
#include "support/thread_count.h"

using namespace engine;
using VantoroUtils::VTToolkitAppIntegration::ForParents::Pages::ForParentsData;

namespace {

constexpr int kSide = OutsidePicture::kLargestSquare;
constexpr int kProducts = 8;
constexpr int kPicturesPerProduct = 5;
constexpr int kApps = 100;
constexpr double kFrameBudgetMilliseconds = 50;
constexpr auto kMostWait = std::chrono::minutes(2);
constexpr int kPageFrames = 120;

Json Picture(LoopbackServer& server, const std::string& picture, const std::string& name) {
  server.Answer("/parents/img/" + name, picture);
  return Json::Object{{"md5", "m-" + name}, {"path", "img/" + name}};
}

void PublishParents(LoopbackServer& server, const std::string& picture) {
  Json::Array products;
  for (int product = 0; product < kProducts; ++product) {
    Json::Array gallery;
    for (int i = 0; i < kPicturesPerProduct; ++i)
      gallery.push_back(Picture(server, picture, fmt::format("{}-{}.png", product, i)));
    products.push_back(Json::Object{{"title", "Paint"}, {"button_title", "Get"}, {"attachments", gallery}});
  }
  Json::Object home = Picture(server, picture, "team.png").Members();
  home.push_back({"title", "Our studio"});
  const Json data = Json::Object{{"homepage", home}, {"cross-promotion", products}, {"faq", Json::Array{}}};
  server.Answer("/parents/data.json", data.Dump());
  const Json meta =
      Json::Object{{"md5", "v1"}, {"root", server.Url("/parents")}, {"data", server.Url("/parents/data.json")}};
  server.Answer("/parents/android/meta.json", meta.Dump());
}

void PublishShelf(LoopbackServer& server, const std::string& picture) {
  Json::Array apps;
  for (int i = 0; i < kApps; ++i) {
    const std::string id = fmt::format("com.example.app{}", i);
    server.Answer("/files/" + id + "-icon.png", picture);
    apps.push_back(
        Json::Object{{"bundleId", id}, {"title", "App"}, {"icon", id + "-icon.png"}, {"banner", "banner.png"}});
  }
  server.Answer("/files/banner.png", Bitmap(512, 250, {80, 160, 240, 255}).EncodePng());
  server.Answer("/files/badge.png", Bitmap(64, 64, {240, 80, 80, 255}).EncodePng());
  server.Answer("/files/content.json", Json(Json::Object{{"badge", "badge.png"}, {"apps", apps}}).Dump());
  const Json meta =
      Json::Object{{"md5", "v1"}, {"root", server.Url("/files")}, {"data", server.Url("/files/content.json")}};
  server.Answer("/shelf/v3/android/metadata.en.json", meta.Dump());
}

// Steps, letting the network and the workers go on between frames, until `isOver`.
void StepUntil(TimedGame& game, const std::function<bool()>& isOver) {
  const auto deadline = std::chrono::steady_clock::now() + kMostWait;
  while (!isOver()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the pictures did not all arrive");
    std::this_thread::yield();
    game.Step();
  }
}

// The most threads that the process has had while it is watched, leaving out the watch's own.
class ThreadWatch {
 public:
  ThreadWatch() = default;
  int Most() const { return _most; }

 private:
  void Watch(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      _most = std::max(_most.load(), ThreadCount() - 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::atomic<int> _most = 0;
  std::jthread _thread{[this](std::stop_token stop) { Watch(stop); }};
};

double WorstFrame(const TimedGame::Frames& frames) { return std::ranges::max(frames.milliseconds); }

// From the release of the held pictures until all of them are shown and stored.
void ParentsPicturesArrive(benchmark::State& state) {
  const std::string picture = GradientPicture(kSide);
  for (auto _ : state) {
    LoopbackServer server;
    PublishParents(server, picture);
    server.Break("/parents/img/", LoopbackServer::Fault::Hold);
    TimedGame game("ForParents", TimedGame::Output::DrawList, server.Url());
    server.Release();
    StepUntil(game, [] { return files::Exists(files::AppDataFolder() / "parental" / "data.json"); });
    ReportAtMost("parents' area, 41 large pictures arriving: worst frame", WorstFrame(game.TakeFrames()),
                 kFrameBudgetMilliseconds, "ms");
  }
}
BENCHMARK(ParentsPicturesArrive)->Iterations(1);

void PublishEndlessTexts(LoopbackServer& server) {
  const std::string word(ForParentsData::kMaxTextBytes, 'w');
  const Json product =
      Json::Object{{"title", "Count"}, {"description", "<size=1000%>" + word}, {"button_title", "Get"}};
  const Json home = Json::Object{{"title", "Our studio"}, {"description", word}};
  const Json::Array faq(50, Json::Object{{"question", "Why?"}, {"answer", word}});
  const Json data = Json::Object{{"homepage", home}, {"cross-promotion", Json::Array(8, product)}, {"faq", faq}};
  server.Answer("/parents/data.json", data.Dump());
  const Json meta =
      Json::Object{{"md5", "v1"}, {"root", server.Url("/parents")}, {"data", server.Url("/parents/data.json")}};
  server.Answer("/parents/android/meta.json", meta.Dump());
}

void Tap(TimedGame& game, std::string_view name) {
  const Vec2 point = Camera::Main().WorldToScreen(Scenes::FindObject(name)->Position());
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    InputQueue::Touch(0, phase, point);
    game.Step();
  }
}

// Every text of the parents' area as long as a document may make it, one word each, from their arrival and through
// the pages that show them.
void ParentsEndlessTexts(benchmark::State& state) {
  for (auto _ : state) {
    LoopbackServer server;
    PublishEndlessTexts(server);
    TimedGame game("ForParents", TimedGame::Output::DrawList, server.Url());
    StepUntil(game, [] { return files::Exists(files::AppDataFolder() / "parental" / "data.json"); });
    for (const char* page : {"About us", "FAQ"}) {
      Tap(game, page);
      game.Step(kPageFrames);
    }
    ReportAtMost("parents' area, texts of one endless word: worst frame", WorstFrame(game.TakeFrames()),
                 kFrameBudgetMilliseconds, "ms");
  }
}
BENCHMARK(ParentsEndlessTexts)->Iterations(1);

// From the load of the shelf scene until every app has its card.
void ShelfOpens(benchmark::State& state) {
  const std::string picture = GradientPicture(kSide);
  for (auto _ : state) {
    LoopbackServer server;
    PublishShelf(server, picture);
    TimedGame game(kMenu, TimedGame::Output::DrawList, server.Url());
    StepUntil(game, [] { return *EngineUtils::Shelf::ShelfData::isAllShelfItemsDownloaded; });
    game.TakeFrames();
    const int threadsBefore = ThreadCount();
    std::optional<ThreadWatch> watch(std::in_place);
    Scenes::Load("ShelfScene");
    StepUntil(game, [] { return Scenes::FindAll<EngineUtils::Shelf::ShelfItem>().size() == kApps; });
    ReportAtMost("shelf, opening with 100 large icons: worst frame", WorstFrame(game.TakeFrames()),
                 kFrameBudgetMilliseconds, "ms");
    // The icons come after the cards.
    game.Step(kPageFrames);
    const int mostThreads = watch->Most();
    watch.reset();
    ReportAtMost("shelf, opening with 100 large icons: threads added", mostThreads - threadsBefore, kWorkerThreads);
  }
}
BENCHMARK(ShelfOpens)->Iterations(1);

// As the level ready figure, from the main menu until the level's first frame is in the window, but each time just
// after the shelf has asked for its 100 large icons. They go on decoding when it is left, and each visit adds more than
// the decoders finish meanwhile, so that their lane is full throughout.
void LevelReadyWhileShelfLoads(benchmark::State& state) {
  const std::string picture = GradientPicture(kSide);
  for (auto _ : state) {
    LoopbackServer server;
    PublishShelf(server, picture);
    TimedGame game(kMenu, TimedGame::Output::Window, server.Url());
    StepUntil(game, [] { return *EngineUtils::Shelf::ShelfData::isAllShelfItemsDownloaded; });
    std::vector<double> milliseconds;
    for (const std::string& level : AllLevels()) {
      Open(game, "ShelfScene");
      // Its first frame has asked for them all.
      game.Step();
      Open(game, kMenu);
      const Stopwatch watch;
      Open(game, level);
      milliseconds.push_back(watch.Milliseconds());
    }
    ReportAtMost("level ready while the shelf loads 100 large icons, at p95", Percentile(milliseconds, 95), 60, "ms");
  }
}
BENCHMARK(LevelReadyWhileShelfLoads)->Iterations(1);

}  // namespace
