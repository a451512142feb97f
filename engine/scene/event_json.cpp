#include "engine/scene/event_json.h"

#include "engine/scene/method_registry.h"
#include "engine/scene/ref_json.h"

namespace Engine {

namespace {

std::string MethodNames(const MethodRegistry::Type& type) {
  std::string names;
  for (const auto& [name, binder] : type.Methods) names += (names.empty() ? "" : ", ") + name;
  return names;
}

Action<> ReadBinding(const Json& binding) {
  if (!binding.is_object()) Internal::ThrowJsonType(binding, "a {\"target\", \"component\", \"method\"} binding");
  Ref<GameObject> target;
  JsonCodec<Ref<GameObject>>::Read(binding.value("target", Json(nullptr)), target);
  if (!target) throw JsonError("a binding needs a \"target\"");
  const std::string typeName = binding.value("component", "");
  const std::string method = binding.value("method", "");
  const auto* type = MethodRegistry::Find(typeName);
  if (type == nullptr) throw JsonError("no operations registered for component '" + typeName + "' (ENGINE_METHODS)");
  const auto binder = type->Methods.find(method);
  if (binder == type->Methods.end()) {
    throw JsonError("no operation '" + method + "' on " + typeName + " (it has: " + MethodNames(*type) + ")");
  }
  Component* component = type->FindOn(*target);
  if (component == nullptr) throw JsonError("no " + typeName + " on '" + target->GetName() + "'");
  return binder->second(*component);
}

}  // namespace

void JsonCodec<Event<>>::Read(const Json& in, Event<>& event) {
  event.Clear();
  if (in.is_null()) return;
  if (!in.is_array()) Internal::ThrowJsonType(in, "an array of bindings");
  std::string errors;
  for (std::size_t i = 0; i < in.size(); ++i) {
    try {
      event.Subscribe(ReadBinding(in[i]));
    } catch (const JsonError& error) {
      errors += (errors.empty() ? "" : "; ") + ("binding " + std::to_string(i) + ": " + error.what());
    }
  }
  if (!errors.empty()) throw JsonError(errors);
}

}  // namespace Engine
