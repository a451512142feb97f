#pragma once

// Reading and writing values as JSON, by type. Records (ENGINE_FIELDS) become objects of
// their fields in declaration order; enumerations are written as numbers and read from
// numbers or member names; floats are written with the shortest text that reads back
// the same float. Other headers add codecs for their own types by specialising
// JsonCodec.
//
//   Engine::Json json = Engine::ToJsonValue(progress);
//   Engine::FromJsonValue(json, progress);   // members missing from json keep their values

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/math/color.h"
#include "engine/math/math_types.h"
#include "engine/serialization/json.h"

namespace Engine {

template <class T, class Enable = void>
struct JsonCodec;

template <class T>
void WriteJson(const T& value, Json& out) {
  JsonCodec<T>::Write(value, out);
}

template <class T>
void ReadJson(const Json& in, T& value) {
  JsonCodec<T>::Read(in, value);
}

template <class T>
Json ToJsonValue(const T& value) {
  Json out;
  WriteJson(value, out);
  return out;
}

template <class T>
void FromJsonValue(const Json& in, T& value) {
  ReadJson(in, value);
}

namespace Internal {

// The value as a message shows it: its JSON, cut to a readable length.
std::string DescribeJson(const Json& value);
[[noreturn]] void ThrowJsonType(const Json& in, std::string_view expected);
double ShortestDouble(float value);

// The smallest magnitude that no longer rounds to a finite T: the largest T plus half
// its last step (the shortest text of the largest float reads as a slightly larger double).
template <class T>
constexpr double RoundingLimit() {
  if constexpr (std::is_same_v<T, float>) {
    return 0x1.ffffffp127;
  } else {
    return std::numeric_limits<double>::infinity();
  }
}

}  // namespace Internal

template <>
struct JsonCodec<bool> {
  static void Write(bool value, Json& out) { out = value; }
  static void Read(const Json& in, bool& value) {
    if (!in.is_boolean()) Internal::ThrowJsonType(in, "a boolean");
    value = in.get<bool>();
  }
};

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Write(T value, Json& out) { out = value; }
  static void Read(const Json& in, T& value) {
    if (in.is_number_unsigned()) {
      const auto number = in.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        Internal::ThrowJsonType(in, "a smaller integer");
      value = static_cast<T>(number);
    } else if (in.is_number_integer()) {
      const auto number = in.get<std::int64_t>();
      if (!std::in_range<T>(number)) Internal::ThrowJsonType(in, "an integer in range");
      value = static_cast<T>(number);
    } else if (in.is_number_float() && std::trunc(in.get<double>()) == in.get<double>() &&
               std::abs(in.get<double>()) < 9007199254740992.0 &&
               std::in_range<T>(static_cast<std::int64_t>(in.get<double>()))) {
      value = static_cast<T>(in.get<double>());
    } else {
      Internal::ThrowJsonType(in, "an integer");
    }
  }
};

// JSON has no infinities and no NaN. An infinity is written as the largest finite value
// of its sign (a balance that overflowed stays the largest there is); NaN is written as
// null, and null reads as "no value", leaving the field as it was, like a missing member.
template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Write(T value, Json& out) {
    if (std::isnan(value)) {
      out = nullptr;
      return;
    }
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<T>::max(), value);
    if constexpr (std::is_same_v<T, float>) {
      out = Internal::ShortestDouble(value);
    } else {
      out = value;
    }
  }
  static void Read(const Json& in, T& value) {
    if (in.is_null()) return;
    if (!in.is_number()) Internal::ThrowJsonType(in, "a number");
    const double number = in.get<double>();
    // Beyond the numbers that round to the type's largest value there is no T to become.
    if (!(std::abs(number) < Internal::RoundingLimit<T>())) Internal::ThrowJsonType(in, "a number in range");
    value = static_cast<T>(number);
  }
};

template <>
struct JsonCodec<std::string> {
  static void Write(const std::string& value, Json& out) { out = value; }
  static void Read(const Json& in, std::string& value) {
    if (in.is_null()) {
      value.clear();
      return;
    }
    if (!in.is_string()) Internal::ThrowJsonType(in, "a string");
    value = in.get<std::string>();
  }
};

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  using Underlying = std::underlying_type_t<T>;
  static void Write(T value, Json& out) { out = static_cast<Underlying>(value); }
  static void Read(const Json& in, T& value) {
    if constexpr (NamedEnum<T>) {
      if (in.is_string()) {
        const auto parsed = ParseEnumName<T>(in.get<std::string>());
        if (!parsed) Internal::ThrowJsonType(in, "a member name");
        value = *parsed;
        return;
      }
    }
    Underlying number{};
    JsonCodec<Underlying>::Read(in, number);
    value = static_cast<T>(number);
  }
};

template <class T>
struct JsonCodec<std::vector<T>> {
  static void Write(const std::vector<T>& values, Json& out) {
    out = Json::array();
    for (const auto& value : values) out.push_back(ToJsonValue(value));
  }
  static void Read(const Json& in, std::vector<T>& values) {
    if (!in.is_array()) Internal::ThrowJsonType(in, "an array");
    values.clear();
    values.reserve(in.size());
    for (const auto& element : in) ReadJson(element, values.emplace_back());
  }
};

template <class T>
struct JsonCodec<std::optional<T>> {
  static void Write(const std::optional<T>& value, Json& out) {
    if (value) {
      WriteJson(*value, out);
    } else {
      out = nullptr;
    }
  }
  static void Read(const Json& in, std::optional<T>& value) {
    if (in.is_null()) {
      value.reset();
      return;
    }
    ReadJson(in, value.emplace());
  }
};

// Records: members by field name; members the record lacks are ignored, fields the JSON
// lacks keep their value.
template <class T>
struct JsonCodec<T, std::enable_if_t<Record<T> && !std::is_enum_v<T>>> {
  static void Write(const T& record, Json& out) {
    out = Json::object();
    VisitFields(record, [&](std::string_view name, const auto& field) { WriteJson(field, out[std::string(name)]); });
  }
  static void Read(const Json& in, T& record) {
    if (!in.is_object()) Internal::ThrowJsonType(in, "an object");
    VisitFields(record, [&](std::string_view name, auto& field) {
      const auto member = in.find(name);
      if (member == in.end()) return;
      try {
        ReadJson(*member, field);
      } catch (const JsonError& error) {
        throw JsonError("'" + std::string(name) + "': " + error.what());
      }
    });
  }
};

namespace Internal {

// Small fixed vectors as {"x":..,"y":..} (or [x, y]).
template <class T, std::size_t N>
struct FloatTupleCodec {
  static void Write(const T& value, Json& out, const char* const (&names)[N]) {
    out = Json::object();
    for (std::size_t i = 0; i < N; ++i) out[names[i]] = ShortestDouble(value[static_cast<int>(i)]);
  }
  static void Read(const Json& in, T& value, const char* const (&names)[N]) {
    if (in.is_array() && in.size() == N) {
      for (std::size_t i = 0; i < N; ++i) JsonCodec<float>::Read(in[i], value[static_cast<int>(i)]);
      return;
    }
    if (!in.is_object()) ThrowJsonType(in, "an object or an array");
    for (std::size_t i = 0; i < N; ++i) {
      if (in.contains(names[i])) JsonCodec<float>::Read(in[names[i]], value[static_cast<int>(i)]);
    }
  }
};

inline constexpr const char* kXy[] = {"x", "y"};
inline constexpr const char* kXyz[] = {"x", "y", "z"};
inline constexpr const char* kXyzw[] = {"x", "y", "z", "w"};

}  // namespace Internal

template <>
struct JsonCodec<Vector2> {
  static void Write(const Vector2& v, Json& out) {
    Internal::FloatTupleCodec<Vector2, 2>::Write(v, out, Internal::kXy);
  }
  static void Read(const Json& in, Vector2& v) { Internal::FloatTupleCodec<Vector2, 2>::Read(in, v, Internal::kXy); }
};

template <>
struct JsonCodec<Vector3> {
  static void Write(const Vector3& v, Json& out) {
    Internal::FloatTupleCodec<Vector3, 3>::Write(v, out, Internal::kXyz);
  }
  static void Read(const Json& in, Vector3& v) { Internal::FloatTupleCodec<Vector3, 3>::Read(in, v, Internal::kXyz); }
};

template <>
struct JsonCodec<Vector4> {
  static void Write(const Vector4& v, Json& out) {
    Internal::FloatTupleCodec<Vector4, 4>::Write(v, out, Internal::kXyzw);
  }
  static void Read(const Json& in, Vector4& v) { Internal::FloatTupleCodec<Vector4, 4>::Read(in, v, Internal::kXyzw); }
};

template <>
struct JsonCodec<Quaternion> {
  static void Write(const Quaternion& q, Json& out);
  // {"x","y","z","w"}, [x, y, z, w], or {"euler": [x, y, z]} in degrees.
  static void Read(const Json& in, Quaternion& q);
};

template <>
struct JsonCodec<Color> {
  static void Write(const Color& color, Json& out);
  // {"r","g","b","a"} or [r, g, b(, a)].
  static void Read(const Json& in, Color& color);
};

}  // namespace Engine
