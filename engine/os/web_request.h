#pragma once

// An HTTP GET that the main loop moves on: the running WebRequestModule drives every
// transfer from its BeginFrame, without threads of its own, so results appear between
// frames on the main thread.
//
//   auto request = Engine::WebRequest::Get("https://example.com/config.json");
//   request->Send();
//   ...                                     // each frame
//   if (request->IsDone() && request->GetResult() == Engine::WebRequestResult::Success)
//     Use(request->GetText());
//
//   Engine::WebRequestResult result = co_await request->SendAsync();   // inside a Task
//
// Only https is fetched, with the certificate and host name verified, and redirects
// only to https; plain http is allowed to loopback hosts alone (127.0.0.1, ::1,
// localhost). A transfer stops after its timeout, or when the body outgrows its limit.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/task.h"

namespace Engine {

// ConnectionError: not sent, refused, unreachable, timed out or aborted.
// ProtocolError: an HTTP status of 400 or more, or a redirect that is not followed.
// DataProcessingError: a body over the limit or one that cannot be decoded.
ENGINE_ENUM(WebRequestResult, int, InProgress, Success, ConnectionError, ProtocolError, DataProcessingError)

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  static constexpr double kDefaultTimeoutSeconds = 10.0;
  static constexpr std::size_t kDefaultMaxResponseBytes = 1024 * 1024;

  static std::shared_ptr<WebRequest> Get(std::string url);

  // Both apply to a Send that follows.
  void SetTimeout(double seconds) { _timeoutSeconds = seconds; }
  void SetMaxResponseBytes(std::size_t bytes) { _maxResponseBytes = bytes; }

  // Starts the transfer. A URL the rules above refuse finishes at once with
  // ConnectionError and an error text.
  void Send();
  // Sends (unless already sent) and completes on the main thread once done.
  Task<WebRequestResult> SendAsync();
  // Stops a transfer under way; it finishes as a ConnectionError.
  void Abort();

  const std::string& GetUrl() const { return _url; }
  bool IsDone() const { return _result != WebRequestResult::InProgress; }
  WebRequestResult GetResult() const { return _result; }
  // The HTTP status, or 0 when no answer came.
  long GetResponseCode() const { return _responseCode; }
  // The body; empty after a DataProcessingError.
  const std::string& GetText() const { return _text; }
  const std::string& GetError() const { return _error; }

 private:
  friend class WebRequestModule;

  explicit WebRequest(std::string url) : _url(std::move(url)) {}
  void Finish(WebRequestResult result, std::string error);

  std::string _url;
  double _timeoutSeconds = kDefaultTimeoutSeconds;
  std::size_t _maxResponseBytes = kDefaultMaxResponseBytes;
  bool _sent = false;
  WebRequestResult _result = WebRequestResult::InProgress;
  long _responseCode = 0;
  std::string _text;
  std::string _error;
  TaskCompletionSource<> _completion;
};

}  // namespace Engine
