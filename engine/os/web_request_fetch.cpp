// WebRequestModule in a browser: each transfer is a fetch() of the page, with the same
// rules as on the desktop (https only, plain http to loopback hosts alone, redirects only
// to URLs that pass the same test, a timeout, a cap on the body). The browser adds its own
// rules on top (CORS, mixed content); what it refuses is a ConnectionError. Answers arrive
// between frames and are handed out at the next BeginFrame.

#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/take_first.h"
#include "engine/os/web_request.h"
#include "engine/os/web_request_module.h"

// Why `url` may not be fetched, or null; the text is the caller's to free.
EM_JS(char*, KivoFetchRefusal, (const char* url), {
  const refusal = Module.kivoFetchRefusal(UTF8ToString(url));
  return refusal ? allocateUTF8(refusal) : 0;
});

EM_JS(void, KivoFetchStart, (int id, const char* url, double timeoutMs, double limit),
      { Module.kivoFetchStart(id, UTF8ToString(url), timeoutMs, limit); });

EM_JS(void, KivoFetchAbort, (int id), { Module.kivoFetchAbort(id); });

namespace Engine {

namespace {

WebRequestModule*& CurrentModule() {
  static WebRequestModule* module = nullptr;
  return module;
}

// What the page answered since the last BeginFrame.
struct Answer {
  int Id = 0;
  WebRequestResult Result = WebRequestResult::InProgress;
  long Status = 0;
  std::string Body;
  std::string Error;
};

std::vector<Answer>& Answers() {
  static std::vector<Answer> answers;
  return answers;
}

}  // namespace

struct WebRequestModule::Transfer {
  int Id = 0;
  std::shared_ptr<WebRequest> Request;
};

struct WebRequestModule::Transfers {
  int NextId = 1;
  std::vector<std::unique_ptr<Transfer>> Active;
};

WebRequestModule::WebRequestModule() : _transfers(std::make_unique<Transfers>()) { CurrentModule() = this; }

WebRequestModule::~WebRequestModule() {
  while (!_transfers->Active.empty())
    Cancel(*_transfers->Active.front()->Request, "aborted: the application shut down");
  if (CurrentModule() == this) CurrentModule() = nullptr;
}

WebRequestModule* WebRequestModule::Current() { return CurrentModule(); }

std::size_t WebRequestModule::GetActiveCount() const { return _transfers->Active.size(); }

void WebRequestModule::Start(std::shared_ptr<WebRequest> request) {
  if (char* refusal = KivoFetchRefusal(request->GetUrl().c_str())) {
    std::string reason(refusal);
    std::free(refusal);
    request->Finish(WebRequestResult::ConnectionError, std::move(reason));
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->Id = _transfers->NextId++;
  transfer->Request = request;
  _transfers->Active.push_back(std::move(transfer));
  KivoFetchStart(_transfers->Active.back()->Id, request->GetUrl().c_str(), request->_timeoutSeconds * 1000.0,
                 static_cast<double>(request->_maxResponseBytes));
}

void WebRequestModule::Cancel(WebRequest& request, std::string_view reason) {
  auto transfer =
      TakeFirst(_transfers->Active, [&](const Transfer& candidate) { return candidate.Request.get() == &request; });
  if (!transfer) return;
  KivoFetchAbort(transfer->Id);
  transfer->Request->Finish(WebRequestResult::ConnectionError, std::string(reason));
}

void WebRequestModule::BeginFrame() { FinishCompleted(); }

// Nothing can wait in a browser tab: the answers come between frames.
void WebRequestModule::Wait(int maxMilliseconds) { (void)maxMilliseconds; }

void WebRequestModule::FinishCompleted() {
  std::vector<Answer> answers;
  answers.swap(Answers());
  for (auto& answer : answers) {
    // No transfer for an answer that arrived after its request was aborted.
    auto transfer = TakeFirst(_transfers->Active, [&](const Transfer& candidate) { return candidate.Id == answer.Id; });
    if (!transfer) continue;
    auto& request = *transfer->Request;
    request._responseCode = answer.Status;
    request._text = std::move(answer.Body);
    request.Finish(answer.Result, std::move(answer.Error));
  }
}

}  // namespace Engine

// The page's answer to KivoFetchStart: a WebRequestResult, the HTTP status (0 without
// one), the body and the error text (empty on success).
extern "C" EMSCRIPTEN_KEEPALIVE void KivoFetchDone(int id, int result, int status, const char* body, int length,
                                                   const char* error) {
  Engine::Answers().push_back({id, static_cast<Engine::WebRequestResult>(result), status,
                               std::string(body, static_cast<std::size_t>(length)), error});
}
