#pragma once

// Handlers in subscription order. Unsubscribe removes the most recently added equal
// handler; Invoke calls a snapshot, so handlers may (un)subscribe while it runs.
//
//   Engine::Event<double> OnBombUpdate;
//   OnBombUpdate.Subscribe(ENGINE_ACTION(&ShopItem::OnBombUpdate));
//   OnBombUpdate.Invoke(balance);

#include <algorithm>
#include <vector>

#include "engine/core/action.h"

namespace Engine {

template <class... Args>
class Event {
 public:
  using Handler = Action<Args...>;

  void Subscribe(Handler handler) { _handlers.push_back(std::move(handler)); }

  void Unsubscribe(const Handler& handler) {
    const auto found = std::find(_handlers.rbegin(), _handlers.rend(), handler);
    if (found != _handlers.rend()) _handlers.erase(std::next(found).base());
  }

  void Invoke(Args... args) const {
    const auto snapshot = _handlers;
    for (const auto& handler : snapshot) handler(args...);
  }

  bool HasHandlers() const { return !_handlers.empty(); }
  std::size_t Count() const { return _handlers.size(); }
  void Clear() { _handlers.clear(); }

 private:
  std::vector<Handler> _handlers;
};

}  // namespace Engine
