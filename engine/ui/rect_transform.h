#pragma once

// The placement of a UI element: a rectangle laid out inside its parent's rectangle.
//
//   Anchors (0..1 of the parent rectangle) fix where the element hangs. With equal
//   anchors the element is SizeDelta big and its pivot sits AnchoredPosition away from
//   the anchor point; with anchors apart it stretches: parent span x (max - min) +
//   SizeDelta. Pivot (0..1 of the element) is the point placed, and the point its local
//   scale scales about.
//
// In templates: "transform": {"$type": "RectTransform", "AnchorMin": [0, 1], "AnchorMax":
// [1, 1], "Pivot": [0.5, 1], "SizeDelta": [0, 120], "AnchoredPosition": [0, -40]}.
//
// Sizes and positions are in canvas units (see Canvas); a rectangle under no
// RectTransform is laid out in its canvas, or failing that on the screen in pixels. The
// Transform's own position and rotation play no part; its local scale does.

#include <array>

#include "engine/core/fields.h"
#include "engine/render/graphics.h"
#include "engine/scene/transform.h"

namespace Engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Transform {
 public:
  RectTransform* AsRectTransform() override { return this; }
  const RectTransform* AsRectTransform() const override { return this; }

  Vector2 GetAnchorMin() const { return _anchorMin; }
  void SetAnchorMin(const Vector2& anchor) { _anchorMin = anchor; }
  Vector2 GetAnchorMax() const { return _anchorMax; }
  void SetAnchorMax(const Vector2& anchor) { _anchorMax = anchor; }
  Vector2 GetPivot() const { return _pivot; }
  void SetPivot(const Vector2& pivot) { _pivot = pivot; }
  Vector2 GetSizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(const Vector2& sizeDelta) { _sizeDelta = sizeDelta; }
  Vector2 GetAnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(const Vector2& position) { _anchoredPosition = position; }

  // Size in canvas units.
  Vector2 GetSize() const;
  // Makes the size along `axis` `size` units, keeping the anchors.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // The rectangle on the screen, in pixels.
  ScreenRect GetScreenRect() const;
  // Its corners on the screen in the order quads take them: bottom left, bottom right,
  // top right, top left.
  std::array<Vector2, 4> GetWorldCorners() const;
  // Screen pixels per canvas unit inside this rectangle (canvas scale times local scales).
  Vector2 GetPixelsPerUnit() const;
  // Moves the element by a distance measured on the screen.
  void MoveByScreenPixels(const Vector2& pixels);

 private:
  // A rectangle in some space, and where that space lands on the screen:
  // screen = Origin + Scale * point.
  struct Frame {
    Vector2 Min{0.0f};
    Vector2 Max{0.0f};
    Vector2 Origin{0.0f};
    Vector2 Scale{1.0f};
    Vector2 ToScreen(const Vector2& point) const { return Origin + Scale * point; }
  };

  Frame GetFrame() const;
  Frame GetParentFrame() const;
  Frame PlaceIn(const Frame& parent) const;

  Vector2 _anchorMin{0.5f};
  Vector2 _anchorMax{0.5f};
  Vector2 _pivot{0.5f};
  Vector2 _sizeDelta{100.0f};
  Vector2 _anchoredPosition{0.0f};

  ENGINE_NAMED_FIELDS((AnchorMin, _anchorMin), (AnchorMax, _anchorMax), (Pivot, _pivot), (SizeDelta, _sizeDelta),
                      (AnchoredPosition, _anchoredPosition))
};

}  // namespace Engine
