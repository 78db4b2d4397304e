#include "toolkit/web_content_requester.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/workers.h"
#include "engine/net/web_request.h"
#include "toolkit/app_storage.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {
namespace {

struct Decoding {
  std::optional<Bitmap> bitmap;
  bool isDone = false;
};

// On a worker, because a large picture takes several frames' time.
std::shared_ptr<Decoding> StartDecoding(const Tracked& owner, std::string file) {
  const auto decoding = std::make_shared<Decoding>();
  RunOnWorker([decoding, file = std::move(file)] { decoding->bitmap = Bitmap::Decode(file); },
              {owner, [decoding] { decoding->isDone = true; }});
  return decoding;
}

}  // namespace

void WebContentRequester::SendRequest(std::string url) { StartRoutine(GetRequest(std::move(url))); }

void WebContentRequester::DownloadImage(const std::string& path) {
  StartRoutine(GetTextureRequest(*Storage::AppStorage::CdnDomain + "/" + path));
}

void WebContentRequester::SendPostRequest(std::string path, std::string postData) {
  log::Info("POST path: {}", path);
  log::Info("POST data: {}", postData);
  StartRoutine(PostRequest(std::move(path), std::move(postData)));
}

Task WebContentRequester::GetRequest(std::string url) {
  const WebRequest request = WebRequest::Get(url);
  co_await request;
  const std::string page = LastSegment(url);
  if (request.Succeeded()) {
    log::Info("{}:\nReceived: {}", page, request.Text());
    log::Info("GET response: {}", request.Text());
    _onRequestSuccess(request.Text());
  } else {
    const char* kind = request.Result() == WebResult::ProtocolError ? "HTTP Error" : "Error";
    log::Error("{}: {}: {}", page, kind, request.Error());
    _onRequestFail();
  }
}

Task WebContentRequester::GetTextureRequest(std::string url) {
  const WebRequest request = WebRequest::Get(url);
  co_await request;
  if (!request.Succeeded()) co_return log::Error("{}", request.Error());

  const auto decoding = StartDecoding(*this, request.Text());
  co_await Until([&] { return decoding->isDone; });
  if (!decoding->bitmap) co_return log::Error("The picture at {} does not decode", url);
  log::Info("GET Texture response: {}", url);
  _onTextureRequestSuccess(url, Texture::Create(std::move(*decoding->bitmap)));
}

Task WebContentRequester::PostRequest(std::string url, std::string postData) {
  const WebRequest request = WebRequest::Post(url, postData, "application/json");
  co_await request;
  if (request.Succeeded()) {
    log::Info("POST response: {}", request.Text());
    _onRequestSuccess(request.Text());
  } else {
    log::Error("{}", request.Error());
    _onRequestFail();
  }
}

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine
