/*
 * Carries one GET request from creation to its single completion. Send passes it to the running
 * WebRequestModule, and Finish records the outcome and wakes whoever awaits SendAsync.
 */
#include "engine/os/web_request.h"

#include "engine/console/console.h"
#include "engine/core/task.h"
#include "engine/os/web_request_module.h"

namespace Engine {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

void WebRequest::Send() {
  if (_sent) {
    Console::LogWarning("WebRequest " + _url + " was already sent");
    return;
  }
  // Set before anything can fail, so a request that finds no module is also used up.
  _sent = true;
  auto* module = WebRequestModule::Current();
  if (module == nullptr) {
    Finish(WebRequestResult::ConnectionError, "no WebRequestModule is running to carry the request");
    return;
  }
  module->Start(shared_from_this());
}

Task<WebRequestResult> WebRequest::SendAsync() {
  // Holding self keeps the request alive while the coroutine is suspended.
  const auto self = shared_from_this();
  if (!_sent) Send();
  co_await _completion.GetTask();
  co_return self->_result;
}

void WebRequest::Abort() {
  if (IsDone() || !_sent) return;
  if (auto* module = WebRequestModule::Current()) module->Cancel(*this, "aborted");
}

void WebRequest::Finish(WebRequestResult result, std::string error) {
  _result = result;
  _error = std::move(error);
  if (result == WebRequestResult::DataProcessingError) _text.clear();
  if (result != WebRequestResult::Success) Console::LogWarning("WebRequest GET " + _url + " failed: " + _error);
  // Completing comes last so that resumed code finds the result, error and text already final.
  _completion.SetResult();
}

}  // namespace Engine
