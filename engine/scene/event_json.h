#pragma once

// Event fields in templates: a list of operations to call, each a component operation
// registered with ENGINE_METHODS on an object of the same tree,
//
//   "OnClick": [{"target": {"$ref": "Shop"}, "component": "ShopItem", "method": "OnBuy"}]
//
// Each binding calls the operation on that component while it lives. Bindings that do
// not resolve are reported together, after the others are bound. Handlers are code, not
// data: an event is read from templates, never written.

#include "engine/core/event.h"
#include "engine/serialization/json_codec.h"

namespace Engine {

template <>
struct JsonCodec<Event<>> {
  static void Read(const Json& in, Event<>& event);
};

}  // namespace Engine
