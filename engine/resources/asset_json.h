#pragma once

// Fields that hold an asset are written in templates and data files as its resource
// path: "_explosionTemplate": "Prefabs/Explosion".

#include <memory>
#include <type_traits>

#include "engine/console/console.h"
#include "engine/resources/resources.h"
#include "engine/serialization/json_codec.h"
#include "engine/serialization/quoted_input.h"

namespace Engine {

template <class T>
struct JsonCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
  static void Write(const std::shared_ptr<T>& asset, Json& out) {
    out = asset ? Json(asset->GetPath()) : Json(nullptr);
  }
  static void Read(const Json& in, std::shared_ptr<T>& asset) {
    if (in.is_null() || (in.is_string() && in.get<std::string>().empty())) {
      asset.reset();
      return;
    }
    if (!in.is_string()) Internal::ThrowJsonType(in, "a resource path");
    auto loaded = Resources::TryLoad<T>(in.get<std::string>());
    if (loaded.Failure) throw JsonError(loaded.Failure->Message());
    // The referenced record is used with what it could read; its faults are its own.
    for (const auto& failure : loaded.FieldFailures) Console::LogError(failure.Message());
    if (!loaded.Asset) throw JsonError("no " + std::string(TypeName<T>()) + " at " + QuoteInput(in.get<std::string>()));
    asset = std::move(loaded.Asset);
  }
};

}  // namespace Engine
