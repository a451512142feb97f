/*
 * Fetches URLs in the background with libcurl and reports how each request ended through its
 * Finish. Start vets the URL, wraps the request in a Transfer and adds it to the Active list;
 * BeginFrame drives libcurl, and FinishCompleted turns its done messages into results. Cancel
 * takes a transfer out early. A transfer leaves Active and is destroyed before Finish runs, so
 * whatever Finish sets off sees a list without it. A refused URL or a failed setup finishes the
 * request inside Start.
 */
#include "engine/os/web_request_module.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/console/console.h"
#include "engine/core/take_first.h"
#include "engine/os/web_request.h"

namespace Engine {

namespace {

constexpr long kMaxRedirects = 5;

WebRequestModule*& CurrentModule() {
  static WebRequestModule* module = nullptr;
  return module;
}

bool InitialiseCurl() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return initialised;
}

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// Lower-cases the part for direct comparison; one that cannot be read comes back empty and matches
// nothing.
std::string UrlPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
  std::string copy(text);
  curl_free(text);
  std::transform(copy.begin(), copy.end(), copy.begin(), [](unsigned char c) { return std::tolower(c); });
  return copy;
}

bool IsLoopbackHost(const std::string& host) {
  return host == "127.0.0.1" || host == "[::1]" || host == "::1" || host == "localhost";
}

// The parsed URL the transfer will use, or why it may not be fetched. Handing curl the
// very object that was checked leaves no room for a second reading of the text.
struct VettedUrl {
  UrlHandle Handle{nullptr, &curl_url_cleanup};
  bool PlainHttp = false;
  std::string Refusal;
};

// Leaves Refusal empty exactly when the URL may be fetched; Start relies on that. Plain http to
// LOCALHOST on port 8080 passes with PlainHttp set, since the parts are lower-cased and the host
// part carries no port.
VettedUrl VetUrl(const std::string& text) {
  VettedUrl vetted;
  vetted.Handle.reset(curl_url());
  const CURLUcode parsed =
      vetted.Handle ? curl_url_set(vetted.Handle.get(), CURLUPART_URL, text.c_str(), 0) : CURLUE_OUT_OF_MEMORY;
  if (parsed != CURLUE_OK) {
    vetted.Refusal = std::string("not a valid URL: ") + curl_url_strerror(parsed);
    return vetted;
  }
  const std::string scheme = UrlPart(vetted.Handle.get(), CURLUPART_SCHEME);
  if (scheme == "https") return vetted;
  if (scheme == "http" && IsLoopbackHost(UrlPart(vetted.Handle.get(), CURLUPART_HOST))) {
    vetted.PlainHttp = true;
    return vetted;
  }
  vetted.Refusal = scheme == "http" ? "plain http is refused except to loopback hosts; use https"
                                    : "only https URLs are fetched, not '" + scheme + "'";
  return vetted;
}

// Oversized wins over whatever code libcurl gives. Otherwise a completed exchange is judged by its
// status: 399 is a Success, 400 a ProtocolError. Codes not listed, timeouts among them, count as
// ConnectionError.
WebRequestResult Classify(CURLcode code, bool oversized, long status) {
  if (oversized) return WebRequestResult::DataProcessingError;
  switch (code) {
    case CURLE_OK:
      return status >= 400 ? WebRequestResult::ProtocolError : WebRequestResult::Success;
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_WRITE_ERROR:
      return WebRequestResult::DataProcessingError;
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_WEIRD_SERVER_REPLY:
      return WebRequestResult::ProtocolError;
    default:
      return WebRequestResult::ConnectionError;
  }
}

}  // namespace

// One request under way, owning its easy handle and what libcurl points into: the URL, the body
// and the error buffer. It must stay at one address, since Configure hands `this` to libcurl;
// Active therefore holds it by unique_ptr.
struct WebRequestModule::Transfer {
  Transfer(CURLM* multi, std::shared_ptr<WebRequest> request, UrlHandle url)
      : Multi(multi), Request(std::move(request)), Url(std::move(url)), Easy(curl_easy_init()) {}
  ~Transfer() {
    // The easy handle leaves the multi handle before its cleanup, as libcurl requires. This runs
    // before the members are destroyed, so Url and ErrorText outlive the handle that uses them.
    if (Easy != nullptr) {
      curl_multi_remove_handle(Multi, Easy);
      curl_easy_cleanup(Easy);
    }
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    // Body never exceeds Limit, so the subtraction cannot wrap, as adding the sizes could. With a
    // limit of 1000 and 900 bytes held, a block of 100 fits and one of 101 is turned away whole.
    if (bytes > transfer.Limit - transfer.Body.size()) {
      transfer.Oversized = true;
      return 0;  // anything but `bytes` stops the transfer
    }
    transfer.Body.append(data, bytes);
    return bytes;
  }

  void Configure(bool plainHttp, double timeoutSeconds) {
    curl_easy_setopt(Easy, CURLOPT_CURLU, Url.get());
    curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, plainHttp ? "http" : "https");
    curl_easy_setopt(Easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(Easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(Easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(Easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(Easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // libcurl reads a timeout of 0 as none at all, so 0.0004 seconds, which truncates to 0,
    // becomes 1 ms; 2.5 seconds gives 2500.
    curl_easy_setopt(Easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds * 1000.0)));
    // Stops a response early when its announced length is too large; Receive catches those that
    // announce none.
    curl_easy_setopt(Easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Limit));
    curl_easy_setopt(Easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(Easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(Easy, CURLOPT_ERRORBUFFER, ErrorText.data());
    curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(Easy, CURLOPT_USERAGENT, "Kivo");
    // Loopback traffic never goes through a proxy from the environment.
    if (plainHttp) curl_easy_setopt(Easy, CURLOPT_PROXY, "");
  }

  // Called only for results other than Success, so CURLE_OK here means a status of 400 or more.
  // The error buffer is preferred for its detail; libcurl may leave it empty, and then the general
  // text for the code is used.
  std::string DescribeFailure(CURLcode code, long status) const {
    if (Oversized || code == CURLE_FILESIZE_EXCEEDED) {
      return "the response is larger than the limit of " + std::to_string(Limit) + " bytes";
    }
    if (code == CURLE_OK) return "HTTP " + std::to_string(status);
    return ErrorText[0] != '\0' ? std::string(ErrorText.data()) : curl_easy_strerror(code);
  }

  CURLM* Multi;
  std::shared_ptr<WebRequest> Request;
  UrlHandle Url;
  CURL* Easy;
  std::size_t Limit = 0;
  std::string Body;
  bool Oversized = false;
  std::array<char, CURL_ERROR_SIZE> ErrorText{};
};

struct WebRequestModule::Transfers {
  // Started at the first request: a run that asks for nothing never loads libcurl.
  CURLM* Multi = nullptr;
  bool Started = false;
  std::vector<std::unique_ptr<Transfer>> Active;

  CURLM* Start() {
    if (Started) return Multi;
    // Set before the attempt, so a failure is logged once and later calls just return null.
    Started = true;
    if (InitialiseCurl()) Multi = curl_multi_init();
    if (Multi == nullptr) Console::LogError("WebRequestModule: libcurl could not be started");
    return Multi;
  }
};

WebRequestModule::WebRequestModule() : _transfers(std::make_unique<Transfers>()) { CurrentModule() = this; }

WebRequestModule::~WebRequestModule() {
  // Cancel removes the front entry, so the loop reads the list afresh each time. The multi handle
  // is freed afterwards because each Transfer still detaches from it.
  while (!_transfers->Active.empty())
    Cancel(*_transfers->Active.front()->Request, "aborted: the application shut down");
  if (_transfers->Multi != nullptr) curl_multi_cleanup(_transfers->Multi);
  if (CurrentModule() == this) CurrentModule() = nullptr;
}

WebRequestModule* WebRequestModule::Current() { return CurrentModule(); }

std::size_t WebRequestModule::GetActiveCount() const { return _transfers->Active.size(); }

void WebRequestModule::Start(std::shared_ptr<WebRequest> request) {
  VettedUrl url = VetUrl(request->GetUrl());
  if (!url.Refusal.empty()) {
    request->Finish(WebRequestResult::ConnectionError, std::move(url.Refusal));
    return;
  }
  if (_transfers->Start() == nullptr) {
    request->Finish(WebRequestResult::ConnectionError, "libcurl is not available");
    return;
  }
  auto transfer = std::make_unique<Transfer>(_transfers->Multi, request, std::move(url.Handle));
  transfer->Limit = request->_maxResponseBytes;
  if (transfer->Easy != nullptr) transfer->Configure(url.PlainHttp, request->_timeoutSeconds);
  if (transfer->Easy == nullptr || curl_multi_add_handle(_transfers->Multi, transfer->Easy) != CURLM_OK) {
    transfer.reset();
    request->Finish(WebRequestResult::ConnectionError, "the transfer could not be set up");
    return;
  }
  _transfers->Active.push_back(std::move(transfer));
}

void WebRequestModule::Cancel(WebRequest& request, std::string_view reason) {
  auto transfer =
      TakeFirst(_transfers->Active, [&](const Transfer& candidate) { return candidate.Request.get() == &request; });
  if (!transfer) return;
  // The transfer may hold the last reference to the request, so this copy keeps it alive for
  // Finish.
  const auto keep = transfer->Request;
  transfer.reset();
  keep->Finish(WebRequestResult::ConnectionError, std::string(reason));
}

void WebRequestModule::BeginFrame() {
  if (_transfers->Multi == nullptr || _transfers->Active.empty()) return;
  int running = 0;
  curl_multi_perform(_transfers->Multi, &running);
  FinishCompleted();
}

void WebRequestModule::Wait(int maxMilliseconds) {
  if (_transfers->Multi == nullptr || _transfers->Active.empty()) return;
  curl_multi_poll(_transfers->Multi, nullptr, 0, maxMilliseconds, nullptr);
}

void WebRequestModule::FinishCompleted() {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(_transfers->Multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message does not survive removing its handle from the multi handle, so the code is
    // copied and the handle matched before the transfer is reset.
    const CURLcode code = message->data.result;
    auto transfer = TakeFirst(_transfers->Active,
                              [&](const Transfer& candidate) { return candidate.Easy == message->easy_handle; });
    if (!transfer) continue;
    long status = 0;
    curl_easy_getinfo(transfer->Easy, CURLINFO_RESPONSE_CODE, &status);
    const WebRequestResult result = Classify(code, transfer->Oversized, status);
    std::string error = result == WebRequestResult::Success ? std::string() : transfer->DescribeFailure(code, status);
    auto request = transfer->Request;
    request->_responseCode = status;
    // Failed requests also get the body received so far, such as the page sent with a 404.
    request->_text = std::move(transfer->Body);
    transfer.reset();
    request->Finish(result, std::move(error));
  }
}

}  // namespace Engine
