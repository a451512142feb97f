/*
 * Holds the parts of the JSON codecs that need no template: the wording of type errors, the
 * conversion of floats for writing, and the codecs for Quaternion and Color. Both codecs write
 * objects with named members but read several shapes, handing each number to the float codec for
 * its checks.
 */
#include "engine/serialization/json_codec.h"

#include "engine/serialization/quoted_input.h"

namespace Engine {

namespace Internal {

std::string DescribeJson(const Json& value) {
  // A long text is cut before it is written out, so the cost follows the cut, not the text.
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() > kQuotedInputLimit)
      return Json(CutInput(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  // Invalid UTF-8 is replaced, since dump would otherwise throw its own exception while an error
  // message is being built.
  return CutInput(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void ThrowJsonType(const Json& in, std::string_view expected) {
  throw JsonError("expected " + std::string(expected) + ", found " + DescribeJson(in));
}

// Goes through the shortest decimal text: 0.1f widened directly would print as
// 0.10000000149011612, while the text "0.1" read as a double prints as 0.1.
double ShortestDouble(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char text[32];
  const auto result = std::to_chars(std::begin(text), std::end(text), value);
  double widened = 0;
  std::from_chars(std::begin(text), result.ptr, widened);
  return widened;
}

}  // namespace Internal

void JsonCodec<Quaternion>::Write(const Quaternion& q, Json& out) {
  out = Json::object();
  out["x"] = Internal::ShortestDouble(q.x);
  out["y"] = Internal::ShortestDouble(q.y);
  out["z"] = Internal::ShortestDouble(q.z);
  out["w"] = Internal::ShortestDouble(q.w);
}

void JsonCodec<Quaternion>::Read(const Json& in, Quaternion& q) {
  // "euler" wins over any x, y, z, w beside it, and angles it lacks count as 0.
  if (in.is_object() && in.contains("euler")) {
    Vector3 degrees{0.0f};
    JsonCodec<Vector3>::Read(in["euler"], degrees);
    q = EulerRotation(degrees);
    return;
  }
  // Starts from the current value so that absent members keep theirs; the constructor below takes
  // w first.
  Vector4 xyzw(q.x, q.y, q.z, q.w);
  JsonCodec<Vector4>::Read(in, xyzw);
  q = Quaternion(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
}

void JsonCodec<Color>::Write(const Color& color, Json& out) {
  out = Json::object();
  out["r"] = Internal::ShortestDouble(color.r);
  out["g"] = Internal::ShortestDouble(color.g);
  out["b"] = Internal::ShortestDouble(color.b);
  out["a"] = Internal::ShortestDouble(color.a);
}

void JsonCodec<Color>::Read(const Json& in, Color& color) {
  float* channels[] = {&color.r, &color.g, &color.b, &color.a};
  // With three elements alpha keeps the value it had.
  if (in.is_array() && (in.size() == 3 || in.size() == 4)) {
    for (std::size_t i = 0; i < in.size(); ++i) JsonCodec<float>::Read(in[i], *channels[i]);
    return;
  }
  if (!in.is_object()) Internal::ThrowJsonType(in, "a colour");
  const char* names[] = {"r", "g", "b", "a"};
  for (std::size_t i = 0; i < 4; ++i) {
    if (in.contains(names[i])) JsonCodec<float>::Read(in[names[i]], *channels[i]);
  }
}

}  // namespace Engine
