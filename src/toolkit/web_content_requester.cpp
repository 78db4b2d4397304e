/*
 * Runs each request as its own routine that waits for the answer and then raises an event.
 * Documents fetched by GET or POST share the success and failure events. Pictures take a second
 * wait for decoding, have their own success event and are counted while under way.
 */
#include "toolkit/web_content_requester.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/web_request.h"
#include "engine/render/outside_picture.h"
#include "toolkit/app_storage.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {
namespace {

// Counts a picture request for as long as its routine lasts, which may be past the life of the requester.
class InFlight {
 public:
  explicit InFlight(std::shared_ptr<int> count) : _count(std::move(count)) { ++*_count; }
  // A copy would lower the count a second time without having raised it.
  InFlight(const InFlight&) = delete;
  InFlight& operator=(const InFlight&) = delete;
  ~InFlight() { --*_count; }

 private:
  std::shared_ptr<int> _count;
};

}  // namespace

void WebContentRequester::SendRequest(std::string url) { StartRoutine(GetRequest(std::move(url))); }

void WebContentRequester::DownloadImage(const std::string& path) {
  // The slash is added here, so `path` is given without a leading one.
  StartRoutine(GetTextureRequest(*Storage::AppStorage::CdnDomain + "/" + path));
}

void WebContentRequester::SendPostRequest(std::string path, std::string postData) {
  log::Info("POST path: {}", path);
  log::Info("POST data: {}", postData);
  StartRoutine(PostRequest(std::move(path), std::move(postData)));
}

// The address is held by value, since the routine outlives the call that started it and a
// reference could dangle after the first wait.
Task WebContentRequester::GetRequest(std::string url) {
  const WebRequest request = WebRequest::Get(url);
  co_await request;
  const std::string page = LastSegment(url);
  if (request.Succeeded()) {
    log::Info("{}:\nReceived: {}", page, request.Text());
    log::Info("GET response: {}", request.Text());
    // Set before the event, so that a listener can already ask AnsweredAddress() about this
    // document. A failure leaves the previous address in place.
    _answeredAddress = url;
    _onRequestSuccess(request.Text());
  } else {
    const char* kind = request.Result() == WebResult::ProtocolError ? "HTTP Error" : "Error";
    log::Error("{}: {}: {}", page, kind, request.Error());
    _onRequestFail();
  }
}

Task WebContentRequester::GetTextureRequest(std::string url) {
  // Lives in the routine's frame, so the count drops on success, on each early return and when the
  // routine is destroyed while waiting.
  const InFlight counted(_picturesInFlight);
  const WebRequest request = WebRequest::Get(url);
  co_await request;
  if (!request.Succeeded()) co_return log::Error("{}", request.Error());

  const OutsidePicture picture = OutsidePicture::FromBytes(*this, request.Text());
  co_await picture;
  // A download that succeeded can still hold no usable picture; then there is no texture and the
  // event is not raised.
  if (!picture.Texture()) co_return log::Error("The picture at {} is refused: {}", url, picture.Failure());
  log::Info("GET Texture response: {}", url);
  // Listeners still find this picture in PicturesInFlight(), as the count drops only when the
  // routine ends.
  _onTextureRequestSuccess(url, picture.Texture());
}

Task WebContentRequester::PostRequest(std::string url, std::string postData) {
  const WebRequest request = WebRequest::Post(url, postData, "application/json");
  co_await request;
  if (request.Succeeded()) {
    log::Info("POST response: {}", request.Text());
    _answeredAddress = url;
    _onRequestSuccess(request.Text());
  } else {
    log::Error("{}", request.Error());
    _onRequestFail();
  }
}

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine
