/*
 * Sends real requests to a loopback server and checks what the requester reports through its
 * events. The handlers added at launch write each report into one string, and NextReport waits for
 * that string to fill and then empties it. Exact comparison therefore also catches reports that
 * should not have come, as they would stand in front of the expected one. The server can hold an
 * answer back, which lets a test fix the order of events.
 */
#include "toolkit/web_content_requester.h"

#include <fmt/core.h>

#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "toolkit/app_storage.h"

using namespace engine;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils;
using Requester = VantoroUtils::VTToolkitUtilities::AppUtils::Engine::WebContentRequester;

namespace {

class WebContentRequesterTest : public EngineTest {
 protected:
  WebContentRequesterTest() {
    settings.services = server.Url();
    server.Answer("/meta.json", "meta");
  }

  // Also called by the last test in mid-run, to replace a destroyed requester with a new one that
  // has the same handlers.
  void Launch() override {
    Storage::AppStorage::SetDomain(server.Url());
    requester = Object::Create("requester").Add<Requester>();
    requester->_onRequestSuccess.Add(_listener, [this](const std::string& text) { heard += text + ";"; });
    requester->_onRequestFail.Add(_listener, [this] { heard += "failed;"; });
    requester->_onTextureRequestSuccess.Add(
        _listener, [this](const std::string& url, std::shared_ptr<Texture> picture) {
          heard += fmt::format("{} {}x{};", url, picture->Width(), picture->Height());
        });
  }

  // Returns all that was heard so far, so two reports in one wait would come out joined, as in
  // "meta;slow;". If nothing arrives, the check fails and the result is empty.
  std::string NextReport() {
    EXPECT_TRUE(AwaitNetwork([&] { return !heard.empty(); }));
    return std::exchange(heard, "");
  }

  LoopbackServer server;
  Ref<Requester> requester;
  std::string heard;

 private:
  Tracked _listener;
};

}  // namespace

TEST_F(WebContentRequesterTest, AnswersAreReportedAsTheyArrive) {
  server.Answer("/slow", "slow");
  server.Break("/slow", LoopbackServer::Fault::Hold);
  requester->SendPostRequest(server.Url("/slow"), "\"é\"");
  requester->SendRequest(server.Url("/meta.json"));
  // The later request is answered first: a held one does not block those behind it.
  EXPECT_EQ(NextReport(), "meta;");
  EXPECT_EQ(Logged("meta.json:\nReceived: meta"), 1);
  server.Release();
  EXPECT_EQ(NextReport(), "slow;");
  // The body goes out unchanged, quotes and the non-ASCII letter included.
  EXPECT_EQ(server.Requests("POST").at(0).body, "\"é\"");
  EXPECT_EQ(server.Requests("POST").at(0).contentType, "application/json");
}

TEST_F(WebContentRequesterTest, AMissingPageAndARefusedConnectionFail) {
  requester->SendRequest(server.Url("/gone.json"));
  EXPECT_EQ(NextReport(), "failed;");
  EXPECT_EQ(Logged("gone.json: HTTP Error: "), 1);
  requester->SendRequest("http://127.0.0.1:1/refused.json");
  EXPECT_EQ(NextReport(), "failed;");
  // A connection that fails has no HTTP status, so its log line says "Error" where the missing
  // page says "HTTP Error".
  EXPECT_EQ(Logged("refused.json: Error: "), 1);
  requester->SendPostRequest(server.Url("/gone.json"), "{}");
  EXPECT_EQ(NextReport(), "failed;");
}

TEST_F(WebContentRequesterTest, OnlyAPictureThatDecodesIsReported) {
  server.Answer("/bad.png", "<html>");
  server.Answer("/a/b.png", Bitmap(4, 3).EncodePng());
  requester->DownloadImage("bad.png");
  requester->DownloadImage("gone.png");
  const std::string refused = "The picture at " + server.Url("/bad.png") + " is refused: it is no PNG or JPEG";
  // Failed pictures show up only in the log. Waiting for both here means that a wrongly sent
  // report would already be in the string when the good picture's is compared.
  ASSERT_TRUE(AwaitNetwork([&] { return Logged(refused) && Logged("404"); }));
  requester->DownloadImage("a/b.png");
  EXPECT_EQ(NextReport(), server.Url("/a/b.png") + " 4x3;");
}

TEST_F(WebContentRequesterTest, DestroyedInMidRequestItReportsNothing) {
  server.Answer("/slow", "slow");
  server.Break("/slow", LoopbackServer::Fault::Stall);
  requester->SendRequest(server.Url("/slow"));
  // Makes sure that the request has reached the server, so the requester is destroyed with an
  // answer pending.
  ASSERT_TRUE(AwaitNetwork([&] { return !server.Requests().empty(); }));
  requester->GetObject().Destroy();
  Step();
  server.Release();
  Launch();
  requester->SendRequest(server.Url("/meta.json"));
  // A late "slow;" or "failed;" from the destroyed requester would come before "meta;" and break
  // the match.
  EXPECT_EQ(NextReport(), "meta;");
}
