/*
 * Runs the experiment and analytics clients against a loopback server and checks the bodies they
 * post, the state they store and the times at which they try again. An experiment moves through a
 * stored status: the request sets it to launched or failed, and the report of a success to success
 * or failed success, which a later start takes up again. Events that fail go into a store and are
 * sent from there until an answer arrives. The server's answers have to be set before the step
 * that asks for them.
 */
#include <gmock/gmock.h>

#include "engine/device/scripted_device.h"
#include "engine/store/prefs.h"
#include "services/ab_tests.h"
#include "services/analytics_sender.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "toolkit/app_player_prefs.h"

using namespace engine;
using namespace VantoroUtils::VTToolkitUtilities::ABTests;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage;
using namespace DUZ::Analytics;
using testing::DoubleNear;
using testing::Pointwise;

namespace {

// The stored assignment is compared with this text as a whole, so the order of its members counts,
// and so does "target", which the client keeps but does not post back.
constexpr char kAssignment[] = R"({"experiment_key":"parental-gate","variant_key":"b","target":"all"})";
constexpr char kEvents[] = "/apps/stat/events";

struct WebServices : GameTest {
  // The server is a member and so is built before this body runs, which makes its address ready
  // for the settings.
  WebServices() { settings.services = server.Url(); }

  static std::string Status() { return AppPlayerPrefs::GetString(AppSection::ABTest, AppStorageKey::MainABTestStatus); }
  bool AwaitStatus(std::string_view status) {
    return AwaitNetwork([&] { return Status() == status; });
  }
  std::vector<LoopbackServer::Request> Posts(const std::string& path) const { return server.Requests("POST", path); }

  LoopbackServer server;
};

TEST_F(WebServices, AnExperimentIsRequestedOnceAndItsSuccessReportedUntilItArrives) {
  settings.store = Store::Amazon;
  // The foreign experiment comes first, so a client that took the first entry without looking at
  // its key would store the wrong one.
  server.Answer("/ab/request", fmt::format(R"([{{"experiment_key":"other","variant_key":"a"}},{}])", kAssignment));
  Start();
  ASSERT_TRUE(AwaitStatus("Launched"));
  EXPECT_EQ(Posts("/ab/request").at(0).body,
            R"({"bundle_id":"com.vantoro.picture.book","platform":"amazon","experiment_key":["parental-gate"]})");
  EXPECT_EQ(AppPlayerPrefs::GetString(AppSection::ABTest, AppStorageKey::ParentalGate), kAssignment);

  // Nothing is served at the success address yet, so this report fails and leaves the status that
  // the next start acts on.
  Scenes::Find<ABTestResultPoster>()->PostABTestSuccess(AppStorageKey::ParentalGate);
  ASSERT_TRUE(AwaitStatus("SuccessFail"));
  server.Answer("/ab/success", R"({"data":"ok","error":{"code":0}})");
  Start();
  ASSERT_TRUE(AwaitStatus("Success"));
  // The post at index 0 is the failed one, and this is its repetition after the second start. The
  // assignment itself is not requested again.
  EXPECT_EQ(Posts("/ab/success").at(1).body, R"({"experiment_key":"parental-gate","variant_key":"b"})");
  EXPECT_EQ(Posts("/ab/request").size(), 1u);
}

TEST_F(WebServices, AnAnswerOfTheWrongShapeLeavesTheStatusAndAnEmptyOneFails) {
  // Holding the real request keeps its answer from changing the status while answers are handed in
  // by hand below.
  server.Break("/ab/request", LoopbackServer::Fault::Hold);
  Start();
  for (const char* answer : {"<html>", "{}", "[1]", R"([{"experiment_key":["parental-gate"]}])"}) {
    Scenes::Find<ABTestRequester>()->OnSuccess(answer);
    EXPECT_EQ(Status(), "") << answer;
  }
  // The poster leaves the status alone for a list, for a missing error member, for a code other
  // than zero and for a code that is not a number.
  for (const char* answer : {"[]", R"({"data":"ok"})", R"({"error":{"code":3}})", R"({"error":{"code":"x"}})"}) {
    Scenes::Find<ABTestResultPoster>()->OnSuccess(answer);
    EXPECT_EQ(Status(), "") << answer;
  }
  // An empty list has the right shape but offers no experiment, so here the status does change.
  Scenes::Find<ABTestRequester>()->OnSuccess("[]");
  EXPECT_EQ(Status(), "Fail");
}

TEST_F(WebServices, AnOldInstallationTakesNoPartAndWithoutAnAddressNobodyDoes) {
  settings.services.clear();
  Start();
  EXPECT_EQ(Status(), "");

  settings.services = server.Url();
  // A stored shelf hash marks an installation that was used before. It fails the experiment
  // without a request and keeps the first start from being reported.
  Prefs::SetString("shelf-hash", "seen");
  Start();
  AnalyticsSender::Instance->TrackFirstStart({"parental-gate", "b"});
  EXPECT_EQ(Status(), "Fail");
  EXPECT_FALSE(Prefs::HasKey("FirstStartCompleted"));
  EXPECT_TRUE(Posts("").empty());
}

TEST_F(WebServices, AFailedEventIsSentAgainOnTheNextCycleWithANewTime) {
  Start();
  AnalyticsSender::Instance->TrackFirstStart({"parental-gate", "b"});
  // The second call must add no event: further down a single answer is awaited.
  AnalyticsSender::Instance->TrackFirstStart({"parental-gate", "b"});
  ASSERT_TRUE(AwaitNetwork([] { return !AnalyticsStorage::GetEvents().empty(); }));

  server.Answer(kEvents, "thanks");
  // Had the resend kept the old time, the two timestamps would be equal; with a new one they lie
  // at least these 1000 seconds apart.
  ScriptedDevice::Current().clockShift = 1000;
  // The store empties when the event is taken out for sending, which is before the answer is in,
  // so the answer is awaited separately.
  ASSERT_TRUE(StepUntil([] { return AnalyticsStorage::GetEvents().empty(); }, 30));
  ASSERT_TRUE(AwaitNetwork([&] { return Logged("Event sent: thanks") == 1; }));

  const auto posts = Posts(kEvents);
  const Json last = *Json::Parse(posts.back().body);
  EXPECT_GE(last["timestamp"].AsInt() - (*Json::Parse(posts.front().body))["timestamp"].AsInt(), 1000);
  EXPECT_EQ(
      posts.back().body,
      fmt::format(R"({{"bundle_id":"com.vantoro.picture.book","platform":"android","device":"phone","vendor_id":"{}",)"
                  R"("event_type":"first-start","timestamp":{},)"
                  R"("payload":{{"ab_test":{{"experiment_key":"parental-gate","variant_key":"b"}}}}}})",
                  Device::Current().UniqueId(), last["timestamp"].Dump()));
}

TEST_F(WebServices, AnEventThatKeepsFailingIsSentLessAndLessOftenUntilOneGetsThrough) {
  // The sender stands alone here, without the game's start, so that no other events are mixed into
  // the counts.
  AnalyticsSender& sender = Object::Create("Analytics").Add<AnalyticsSender>();
  Step();
  // Each post is logged as it is made, and its failure or success as it is handled.
  const auto answered = [this] { return Logged("json: ") == Logged("eventToAddL: ") + Logged("Event sent: "); };
  sender.TrackShelfClick("com.example.a", false);
  // The gaps are 30, 30, 60, 120, 240 and 480 seconds. The next would be 960 but is held at 600,
  // which gives 960 + 600 = 1560 and then 2160, the last within the 2200 seconds watched.
  const auto posted = TimesOfCounts([this] { return int(Posts(kEvents).size()); }, answered, 2200);
  // The loop's cycle brings the first resend; from there the waits double from 30 s until they reach ten minutes.
  EXPECT_THAT(posted, Pointwise(DoubleNear(kFrame), std::vector<double>{0, 30, 60, 120, 240, 480, 960, 1560, 2160}));

  server.Answer(kEvents, "thanks");
  ASSERT_TRUE(AwaitNetwork([this] { return Logged("Event sent: thanks") == 1; }));
  // The success has to come before this new failure, since it is what resets the pace. Without a
  // reset the next gap would be 600 seconds and not 30.
  server.Break(kEvents, LoopbackServer::Fault::NotFound);
  const int before = int(Posts(kEvents).size());
  sender.TrackShelfClick("com.example.b", true);
  const auto again = TimesOfCounts([&] { return int(Posts(kEvents).size()) - before; }, answered, 125);
  EXPECT_THAT(again, Pointwise(DoubleNear(kFrame), std::vector<double>{0, 30, 60, 120}));
}

}  // namespace
