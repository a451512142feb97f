#pragma once

// The root of a UI tree. Each canvas draws as one render pass of order 100 +
// SortingOrder, its graphics in hierarchy order (parents before children, siblings in
// order), after laying out the tree.
//
//   {"name": "HUD", "transform": {"$type": "RectTransform"},
//    "components": [{"$type": "Canvas", "SortingOrder": 2,
//                    "ReferenceResolution": [1080, 1920], "ScreenMatchMode": "Expand"}],
//    "children": [...]}
//
// Canvas units scale to the screen as the reference resolution does, the way
// ScreenMatchMode says: MatchWidthOrHeight blends the width and height ratios in log space
// by MatchWidthOrHeight (0: width, 1: height); Expand takes the smaller ratio, so the
// whole reference rectangle fits on any screen and the canvas grows the other way: what
// is laid out for the reference never runs off a narrower or wider screen. A zero reference
// resolution keeps one unit per pixel. A canvas's own rectangle is the whole screen in
// canvas units.
//
// ScreenSpaceCamera canvases are drawn by their WorldCamera's object: while that object
// is inactive they neither draw nor take raycasts; without a camera they act as overlays.
// A canvas under another canvas draws as part of that one.

#include <memory>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/math/math_types.h"
#include "engine/scene/component.h"

namespace Engine {

class Graphic;
class IGraphics;
class IRenderPass;

ENGINE_ENUM(RenderMode, int, ScreenSpaceOverlay, ScreenSpaceCamera)
ENGINE_ENUM(ScreenMatchMode, int, MatchWidthOrHeight, Expand)

class Canvas final : public Component {
 public:
  static constexpr int kFirstRenderOrder = 100;

  RenderMode GetRenderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode) { _renderMode = mode; }
  GameObject* GetWorldCamera() const { return _worldCamera.Get(); }
  void SetWorldCamera(GameObject* camera) { _worldCamera = camera; }
  int GetSortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  Vector2 GetReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(const Vector2& resolution) { _referenceResolution = resolution; }
  ScreenMatchMode GetScreenMatchMode() const { return _screenMatchMode; }
  void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
  float GetMatchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }

  // Screen pixels per canvas unit at the current screen size.
  float GetScaleFactor() const;
  int GetRenderOrder() const { return kFirstRenderOrder + _sortingOrder; }
  // Active and enabled, not under another canvas, and its camera (if any) is active.
  bool IsRendering() const;

  // Runs the layout of the tree (layout groups, scroll views, safe areas), children
  // before parents. Drawing does this first; call it to read positions sooner.
  void UpdateLayout();
  void Render(IGraphics& graphics);
  // Appends the graphics under `screenPoint` that take raycasts, in drawing order.
  void Raycast(const Vector2& screenPoint, std::vector<Graphic*>& hits) const;

  // The rendering canvases in drawing order: by sorting order, then by when they were
  // enabled, as their render passes run.
  static std::vector<Canvas*> GetRenderingCanvases();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<GameObject> _worldCamera;
  int _sortingOrder = 0;
  Vector2 _referenceResolution{0.0f};
  ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float _matchWidthOrHeight = 0.0f;
  std::shared_ptr<IRenderPass> _pass;

  ENGINE_NAMED_FIELDS((RenderMode, _renderMode), (WorldCamera, _worldCamera), (SortingOrder, _sortingOrder),
                      (ReferenceResolution, _referenceResolution), (ScreenMatchMode, _screenMatchMode),
                      (MatchWidthOrHeight, _matchWidthOrHeight))
};

}  // namespace Engine
