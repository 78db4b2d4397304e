/*
 * Carries out one HTTP request as a libcurl easy handle inside a multi handle that it is given.
 * The constructor sets the options and adds the handle; libcurl then calls OnHeader and OnBody,
 * which fill the response or the file of the shared HttpTransfer. Finish turns the outcome into a
 * result and marks the transfer finished. A refusal, a libcurl failure and an HTTP error status
 * are told apart, in that order.
 */
#include "engine/net/curl_transfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "engine/core/strings.h"
#include "engine/device/url.h"
#include "engine/store/atomic_file.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
constexpr long kReceiveBufferBytes = 512L * 1024;
// Once this many are stored, further header lines are passed over without failing the transfer.
constexpr std::size_t kMaxHeaders = 100;

bool IsSuccess(int status) { return status >= 200 && status < 300; }

std::pair<WebResult, std::string> Verdict(CURLcode code, int status, const std::string& refusal, const char* why) {
  // A refusal makes libcurl report a failed write, so it has to be looked at before the code, or
  // it would pass for a connection error.
  if (!refusal.empty()) return {WebResult::DataProcessingError, refusal};
  // libcurl may leave the error buffer empty; its general text for the code then stands in.
  if (code != CURLE_OK) return {WebResult::ConnectionError, *why ? why : curl_easy_strerror(code)};
  if (!IsSuccess(status)) return {WebResult::ProtocolError, "HTTP status " + std::to_string(status)};
  return {WebResult::Success, ""};
}

}  // namespace

CurlTransfer::CurlTransfer(CURLM* multi, std::shared_ptr<HttpTransfer> transfer)
    : _multi(multi), _transfer(std::move(transfer)) {
  SetConnectionRules();
  SetMethod();
  curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &OnBody);
  // The callbacks get this address back, so the object must stay in place while the handle is in
  // use.
  curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
  // If the handle cannot be added, no callback will ever come, so the transfer ends here.
  if (curl_multi_add_handle(_multi, _handle) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

CurlTransfer::~CurlTransfer() {
  // The handle leaves the multi handle before it is cleaned up, and the header list is freed last
  // because libcurl does not copy it.
  curl_multi_remove_handle(_multi, _handle);
  curl_easy_cleanup(_handle);
  curl_slist_free_all(_requestHeaders);
}

void CurlTransfer::SetConnectionRules() {
  const std::string& url = _transfer->request.url;
  curl_easy_setopt(_handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(_handle, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
  // Otherwise dropping a transfer, and so quitting, waits for a name look-up that hangs.
  curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
  if (IsLoopbackUrl(url)) curl_easy_setopt(_handle, CURLOPT_PROXY, "");
  const LeastRate& rate = _transfer->leastRate;
  // Ends a transfer that stays below this rate for the whole window. FinishIfStalled watches for
  // plain silence instead.
  curl_easy_setopt(_handle, CURLOPT_LOW_SPEED_LIMIT, rate.bytesPerSecond);
  curl_easy_setopt(_handle, CURLOPT_LOW_SPEED_TIME, long(rate.window.count()));
  // libcurl writes to this buffer for as long as the handle lives, so it has to be a member.
  curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _errorText.data());
}

void CurlTransfer::SetMethod() {
  const HttpRequest& request = _transfer->request;
  if (request.method == HttpMethod::Head) curl_easy_setopt(_handle, CURLOPT_NOBODY, 1L);
  // Anything but Head and Post keeps libcurl's default, a GET.
  if (request.method != HttpMethod::Post) return;
  _requestHeaders = curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
  curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _requestHeaders);
  // The size is given outright because a body may contain zero bytes, at which libcurl would
  // otherwise stop counting.
  curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  // libcurl keeps only the pointer, so the body must not change or move until the transfer is
  // over.
  curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, request.body.data());
}

std::size_t CurlTransfer::OnHeader(char* bytes, std::size_t, std::size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  auto& headers = transfer._transfer->response.headers;
  const std::string_view line(bytes, count);
  const std::size_t colon = line.find(':');
  // Each response begins with a status line, so the headers left at the end are those of the last
  // one.
  if (line.starts_with("HTTP/")) {
    headers.clear();  // those of a redirect
    transfer._lastHeard = Clock::now();
  } else if (colon != std::string_view::npos && headers.size() < kMaxHeaders) {
    headers[AsciiLower(line.substr(0, colon))] = Trimmed(line.substr(colon + 1));
  }
  // Any other number would make libcurl abort the transfer, so skipped lines count as taken too.
  return count;
}

std::size_t CurlTransfer::OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
  return static_cast<CurlTransfer*>(self)->Receive({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
}

bool CurlTransfer::Receive(std::string_view bytes) {
  const HttpRequest& request = _transfer->request;
  // The page that comes with an error status goes to the response body, so the file receives only
  // the content of a successful answer.
  const bool toFile = request.file && IsSuccess(Status());
  const std::size_t limit = toFile ? request.maxBytes : std::min(request.maxBytes, HttpRequest::kMaxBodyBytes);
  curl_off_t announced = 0;
  curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
  _lastHeard = Clock::now();
  _received += bytes.size();
  // The length is -1 when the server names none, and then only the running count applies. With a
  // limit of 1000, an announced 5000 is refused at the first piece. The test comes before storing,
  // so nothing beyond the limit is kept.
  if (_received > limit || announced > static_cast<curl_off_t>(limit)) return Refuse("The answer is too large");
  if (announced > 0) _transfer->progress = static_cast<float>(_received) / static_cast<float>(announced);
  // Refuse returns false, so a failed write both records the file's error and stops the transfer.
  if (toFile) return request.file->Append(bytes) || Refuse(request.file->Error());
  _transfer->response.body += bytes;
  return true;
}

bool CurlTransfer::Refuse(std::string reason) {
  _refusal = std::move(reason);
  return false;
}

int CurlTransfer::Status() const {
  // libcurl writes a long through this pointer, so an int would not do. It stays 0 until a
  // response has come.
  long status = 0;
  curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

void CurlTransfer::Finish(CURLcode code) {
  HttpResponse& response = _transfer->response;
  response.status = Status();
  std::tie(response.result, response.error) = Verdict(code, response.status, _refusal, _errorText.data());
  // With a status such as 404 the code is still CURLE_OK, so the body of an error page is kept.
  if (code != CURLE_OK) response.body.clear();  // half a document must not pass for a whole one
  _transfer->request.file.reset();
  // Set last, once the response is filled in and the file let go.
  _transfer->finished = true;
}

void CurlTransfer::FinishIfStalled() {
  if (IsOver() || Clock::now() - _lastHeard <= _transfer->stallTimeout) return;
  // The text goes where Verdict looks for libcurl's own message. format_to_n adds no terminator,
  // so one byte is held back for it.
  const auto written = fmt::format_to_n(_errorText.data(), _errorText.size() - 1, "Nothing heard for {} ms",
                                        _transfer->stallTimeout.count());
  *written.out = '\0';
  Finish(CURLE_OPERATION_TIMEDOUT);
}

}  // namespace engine
