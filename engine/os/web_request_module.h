#pragma once

// Carries every WebRequest of the application over libcurl's multi interface: each
// BeginFrame moves the transfers on without blocking and finishes those that are done.
// The newest module is the one requests use; dropping it aborts what is still under way.
//
//   app.AddModule(std::make_shared<Engine::WebRequestModule>());

#include <memory>
#include <string_view>

#include "engine/core/engine_module.h"

namespace Engine {

class WebRequest;

class WebRequestModule final : public IEngineModule {
 public:
  WebRequestModule();
  ~WebRequestModule() override;
  WebRequestModule(const WebRequestModule&) = delete;
  WebRequestModule& operator=(const WebRequestModule&) = delete;

  static WebRequestModule* Current();

  void BeginFrame() override;
  // Blocks until one of the transfers has news or `maxMilliseconds` pass; returns at
  // once when none is under way. For callers with nothing else to do between frames.
  void Wait(int maxMilliseconds);
  std::size_t GetActiveCount() const;

 private:
  friend class WebRequest;
  struct Transfer;
  struct Transfers;

  void Start(std::shared_ptr<WebRequest> request);
  void Cancel(WebRequest& request, std::string_view reason);
  void FinishCompleted();

  std::unique_ptr<Transfers> _transfers;
};

}  // namespace Engine
