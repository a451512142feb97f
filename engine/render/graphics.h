#pragma once

// What the renderer and the UI draw with. Coordinates are screen pixels with the origin
// at the bottom left and y up, the same space the pointer position and the safe area
// use. Backends: SDL2 (a window) and null (headless; draws nothing, measures text).

#include <array>
#include <filesystem>
#include <glm/common.hpp>
#include <memory>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/math/color.h"
#include "engine/math/math_types.h"
#include "engine/os/quality_level_settings.h"

namespace Engine {

class Font;

// A texture living in the backend.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual int GetWidth() const = 0;
  virtual int GetHeight() const = 0;
};

ENGINE_ENUM(TextAlignment, int, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)

struct TextStyle {
  const Font* TextFont = nullptr;  // nullptr: the default font
  float Size = 24.0f;              // pixels
  Color Tint = Color::White();
  TextAlignment Alignment = TextAlignment::MiddleCenter;
  bool Wrap = true;
  // A rim of this width (pixels) and colour around every glyph, drawn under the text:
  // a label stays readable over anything, another label included. 0: none.
  float OutlineWidth = 0.0f;
  Color OutlineColor = Color::Black();
};

// A screen rectangle: its bottom-left corner and its size, in pixels.
struct ScreenRect {
  Vector2 Min{0.0f};
  Vector2 Size{0.0f};
  bool Contains(const Vector2& point) const {
    return point.x >= Min.x && point.y >= Min.y && point.x <= Min.x + Size.x && point.y <= Min.y + Size.y;
  }
  Vector2 Max() const { return Min + Size; }
  // The part both rectangles cover; an empty rectangle when they do not meet.
  ScreenRect Intersect(const ScreenRect& other) const {
    const Vector2 low = glm::max(Min, other.Min);
    const Vector2 high = glm::min(Max(), other.Max());
    return {low, glm::max(high - low, Vector2(0.0f))};
  }
};

class IGraphics {
 public:
  virtual ~IGraphics() = default;

  // Size of the drawable area in pixels.
  virtual Vector2 GetScreenSize() const = 0;
  // False for a backend whose frames nobody sees (headless): the render passes leave out
  // their drawing then, though not the layout that raycasts need.
  virtual bool ShowsFrames() const { return true; }

  virtual void BeginFrame(const Color& clear) = 0;
  // A quad with corners in the order bottom-left, bottom-right, top-right, top-left and
  // their texture coordinates (0..1, origin bottom left). No texture: a plain colour.
  virtual void DrawQuad(const Texture* texture, const std::array<Vector2, 4>& corners,
                        const std::array<Vector2, 4>& uvs, const Color& tint) = 0;
  // Text with colour markup, laid out inside `box`.
  virtual void DrawText(std::string_view text, const TextStyle& style, const ScreenRect& box) = 0;
  // Size the text takes on one line (or wrapped to `wrapWidth` when positive).
  virtual Vector2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = 0) = 0;
  // Until the matching PopClip, drawing stays inside `rect` and inside every clip pushed
  // before it (the clips nest by intersection).
  virtual void PushClip(const ScreenRect& rect) = 0;
  virtual void PopClip() = 0;
  virtual void EndFrame() = 0;

  // Follows a new quality level. Changes that may stall a frame are made at once only
  // with `applyExpensiveChanges`; otherwise they reach what is made from now on.
  virtual void ApplyQualityLevel(const QualityLevelSettings& level, bool applyExpensiveChanges) {
    (void)level;
    (void)applyExpensiveChanges;
  }

  virtual std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file) = 0;
  // Writes the last finished frame as PNG.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;

  // The backend of the running application; nullptr when none is installed (headless
  // tools, or after the render module is gone), which callers check.
  static IGraphics* Current();
  static void SetCurrent(std::shared_ptr<IGraphics> graphics);
};

}  // namespace Engine
