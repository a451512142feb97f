/*
 * Rebuilds an event's subscribers from a JSON array of bindings. Each binding is resolved in
 * steps, from target object to registered component type, to named method, to the component on
 * that object, and any step that fails throws a JsonError saying what was not found.
 */
#include "engine/scene/event_json.h"

#include "engine/scene/method_registry.h"
#include "engine/scene/ref_json.h"
#include "engine/serialization/quoted_input.h"

namespace Engine {

namespace {

std::string MethodNames(const MethodRegistry::Type& type) {
  std::string names;
  // Joins the names for the error text: Open and Close become "Open, Close".
  for (const auto& [name, binder] : type.Methods) names += (names.empty() ? "" : ", ") + name;
  return names;
}

Action<> ReadBinding(const Json& binding) {
  if (!binding.is_object()) Internal::ThrowJsonType(binding, "a {\"target\", \"component\", \"method\"} binding");
  Ref<GameObject> target;
  JsonCodec<Ref<GameObject>>::Read(binding.value("target", Json(nullptr)), target);
  if (!target) throw JsonError("a binding needs a \"target\"");
  std::string typeName;
  ReadJson(binding.value("component", Json("")), typeName);
  std::string method;
  ReadJson(binding.value("method", Json("")), method);
  const auto* type = MethodRegistry::Find(typeName);
  if (type == nullptr)
    throw JsonError("no operations registered for component " + QuoteInput(typeName) + " (ENGINE_METHODS)");
  const auto binder = type->Methods.find(method);
  if (binder == type->Methods.end()) {
    throw JsonError("no operation " + QuoteInput(method) + " on " + typeName + " (it has: " + MethodNames(*type) + ")");
  }
  Component* component = type->FindOn(*target);
  if (component == nullptr) throw JsonError("no " + typeName + " on " + QuoteInput(target->GetName()));
  // The action is bound to this one component, found now and not looked up by name when the event
  // fires.
  return binder->second(*component);
}

}  // namespace

void JsonCodec<Event<>>::Read(const Json& in, Event<>& event) {
  // Reading replaces earlier subscribers, so null leaves the event empty.
  event.Clear();
  if (in.is_null()) return;
  if (!in.is_array()) Internal::ThrowJsonType(in, "an array of bindings");
  std::string errors;
  for (std::size_t i = 0; i < in.size(); ++i) {
    try {
      event.Subscribe(ReadBinding(in[i]));
    } catch (const JsonError& error) {
      // Errors are gathered so that one load reports every bad binding: if 0 and 2 fail, the text
      // reads "binding 0: ...; binding 2: ...". Binding 1 stays subscribed even though the read
      // then throws.
      errors += (errors.empty() ? "" : "; ") + ("binding " + std::to_string(i) + ": " + error.what());
    }
  }
  if (!errors.empty()) throw JsonError(errors);
}

}  // namespace Engine
