/*
 * Runs real requests against a server on the loopback address and checks their results, their
 * console lines and the files they leave. Finished and AwaitNetwork wait for a request's progress
 * or end, while the server can be told to redirect, stall or cut off its answer. Several tests
 * start from HalfDownloaded, a request stuck midway, and then end it in different ways to see that
 * no partial file remains.
 */
#include "engine/net/web_request.h"

#include "engine/device/scripted_device.h"
#include "engine/store/disk_faults.h"
#include "engine/store/files.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using Fault = LoopbackServer::Fault;

class WebRequestTest : public EngineTest {
 protected:
  WebRequestTest() {
    // Without services no request is sent at all, so this is needed even where a test passes a
    // full address.
    settings.services = server.Url();
    server.Answer("/page", kPage);
  }

  // Returns a request that is still running, with 5 of the page's 10 bytes received. The server
  // stays stalled, so the caller must release it or end the request some other way.
  WebRequest HalfDownloaded() {
    server.Break("/page", Fault::Stall);
    WebRequest request = WebRequest::Download(url, File());
    EXPECT_TRUE(AwaitNetwork([&] { return request.Progress() == 0.5f; }));
    return request;
  }

  static files::Path File() { return files::AppDataFolder() / "page"; }

  const std::string kPage = "0123456789";
  LoopbackServer server;
  // Declared after the server, because members are initialised in order and this one asks the
  // server for its address.
  const std::string url = server.Url("/page");
};

TEST_F(WebRequestTest, GetsHeadsAndPosts) {
  server.Redirect("/moved", url);
  const WebRequest get = Finished(WebRequest::Get(server.Url("/moved")));
  EXPECT_TRUE(get.Succeeded());
  EXPECT_EQ(get.Text(), kPage);
  // The headers are those of the final answer, so the redirect's Location is gone.
  EXPECT_FALSE(get.Header("Location"));

  const WebRequest head = Finished(WebRequest::Head(url));
  EXPECT_EQ(head.Header("Content-Length"), "10");
  EXPECT_EQ(head.Text(), "");

  EXPECT_EQ(Finished(WebRequest::Post(url, R"({"é":1})")).Text(), kPage);
  EXPECT_EQ(server.Requests("POST").at(0).body, R"({"é":1})");
  EXPECT_EQ(server.Requests("POST").at(0).contentType, "application/json");
}

TEST_F(WebRequestTest, TellsTheKindsOfFailureApart) {
  // One byte over the limit, the smallest body that must be refused.
  server.Answer("/huge", std::string(HttpRequest::kMaxBodyBytes + 1, 'x'));
  server.Redirect("/to-file", "file:///etc/passwd");
  server.Redirect("/loop", "/loop");
  // A body cut short fails as a whole: the part that did arrive is not offered as text.
  server.Break("/page", Fault::CutBody);
  const std::tuple<std::string, WebResult, std::string> cases[] = {
      {server.Url("/missing"), WebResult::ProtocolError, "Not Found"},
      {server.Url("/huge"), WebResult::DataProcessingError, ""},
      {server.Url("/to-file"), WebResult::ConnectionError, ""},
      {server.Url("/loop"), WebResult::ConnectionError, ""},
      {url, WebResult::ConnectionError, ""},
      {"http://127.0.0.1:1/refused", WebResult::ConnectionError, ""},
      {"file:///etc/passwd", WebResult::ConnectionError, ""},
  };
  for (const auto& [address, result, text] : cases) {
    const WebRequest request = Finished(WebRequest::Get(address));
    EXPECT_EQ(request.Result(), result) << address;
    EXPECT_EQ(request.Text(), text) << address;
    EXPECT_NE(request.Error(), "") << address;
    // One line on the console gives where and why, for each request that was sent.
    const auto tells = [&](const std::string& line) {
      return line.find(address) != line.npos && line.find(request.Error()) != line.npos;
    };
    // The file address is refused before anything is sent, so it has an error but no line on the
    // console.
    EXPECT_EQ(std::ranges::count_if(Complaints(), tells), address.starts_with("http") ? 1 : 0) << address;
  }
}

TEST_F(WebRequestTest, SilenceEndsAsAConnectionError) {
  WebRequest::SetStallTimeout(std::chrono::milliseconds(50));
  for (const Fault fault : {Fault::Hold, Fault::Stall}) {
    server.Break("/page", fault);
    EXPECT_EQ(Finished(WebRequest::Get(url)).Result(), WebResult::ConnectionError);
  }
}

TEST_F(WebRequestTest, WithoutServicesNothingIsContacted) {
  settings.services.clear();
  Restart();
  const WebRequest request = WebRequest::Get(url);
  // Even a request that cannot be sent is not done at once. Its result comes with the next step,
  // as with other requests.
  EXPECT_FALSE(request.IsDone());
  Step();
  EXPECT_EQ(request.Result(), WebResult::ConnectionError);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebRequestTest, ADownloadReplacesItsFileOnlyWhenWhole) {
  files::Write(File(), "older");
  const auto expectFailure = [&](const WebRequest& request, WebResult result) {
    EXPECT_EQ(Finished(request).Result(), result);
    EXPECT_EQ(files::Read(File()), "older");
    // The target being the only file in the folder shows that the partial download was removed
    // too.
    EXPECT_EQ(files::List(files::AppDataFolder()), std::vector{File()});
  };
  expectFailure(WebRequest::Download(server.Url("/missing"), File()), WebResult::ProtocolError);
  {
    // The full disk is confined to this block, since the downloads below need to write again.
    DiskFaults faults;
    faults.SetFull(true);
    expectFailure(WebRequest::Download(url, File()), WebResult::DataProcessingError);
  }
  const WebRequest aborted = HalfDownloaded();
  aborted.Abort();
  expectFailure(aborted, WebResult::ConnectionError);
  const WebRequest cutOff = HalfDownloaded();
  // Losing the connection ends a transfer already under way. It has to be restored below before
  // another can start.
  ScriptedDevice::Current().online = false;
  expectFailure(cutOff, WebResult::ConnectionError);

  ScriptedDevice::Current().online = true;
  const WebRequest resumed = HalfDownloaded();
  server.Release();
  EXPECT_TRUE(Finished(resumed).Succeeded());
  EXPECT_EQ(files::Read(File()), kPage);
}

class Fetcher : public Component {
 public:
  // The request is taken by value so that the suspended routine owns it. The text is only pointed
  // to and must outlive the routine. Destroying its own object at the end is the signal the test
  // waits for.
  Task Fetch(WebRequest request, std::string* text) {
    co_await request;
    *text = request.Text();
    GetObject().Destroy();
  }
};

TEST_F(WebRequestTest, ARequestEndsWithTheObjectThatAwaitsIt) {
  std::string text = "unanswered";
  const Ref<Fetcher> doomed = Object::Create("doomed").Add<Fetcher>();
  doomed->StartRoutine(doomed->Fetch(HalfDownloaded(), &text));
  doomed->GetObject().Destroy();
  Step();
  // Destroying the object ends its routine, and the request with it: the partial file is gone and
  // the text was not written.
  EXPECT_TRUE(files::List(files::AppDataFolder()).empty());
  EXPECT_EQ(text, "unanswered");

  server.Release();
  const Ref<Fetcher> fetcher = Object::Create("fetcher").Add<Fetcher>();
  fetcher->StartRoutine(fetcher->Fetch(WebRequest::Get(url), &text));
  EXPECT_TRUE(AwaitNetwork([&] { return !fetcher; }));
  EXPECT_EQ(text, kPage);
}

TEST_F(WebRequestTest, QuittingDoesNotWaitForTheServer) {
  const WebRequest request = HalfDownloaded();
  Quit();
  // The handle outlives the engine, so aborting after the quit must still be possible. The server
  // was not released, so the quit cannot have relied on its answer.
  request.Abort();
  EXPECT_TRUE(files::List(dataDir.Path() / "files").empty());
}

}  // namespace
}  // namespace engine
