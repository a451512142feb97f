/*
 * Lays out, draws and hit-tests a tree of UI objects. An enabled canvas registers a render pass,
 * which calls back into Render; that runs layout first and then draws. Drawing and raycasting walk
 * the tree the same way, parents before children, handing down the alpha, raycast blocking and
 * clip gathered so far, so what is hit follows what is shown. The list of enabled canvases gives
 * raycasts the same canvas order as the passes.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/console/console.h"
#include "engine/render/render_pass.h"
#include "engine/render/screen.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

ENGINE_COMPONENT(Canvas)

namespace {

// Canvases in the order they were enabled, which is the order their passes joined.
std::vector<Ref<Canvas>>& EnabledCanvases() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

// Holds the canvas by Ref, so a pass that outlives its canvas reports the default order and draws
// nothing.
class CanvasPass final : public IRenderPass {
 public:
  explicit CanvasPass(Canvas& canvas) : _canvas(&canvas) {}
  int GetOrder() const override { return _canvas ? _canvas->GetRenderOrder() : Canvas::kFirstRenderOrder; }
  void Render(IGraphics& graphics) override {
    if (Canvas* canvas = _canvas.Get()) canvas->Render(graphics);
  }

 private:
  Ref<Canvas> _canvas;
};

// What the groups and masks above an object leave to it.
struct NodeState {
  float Alpha = 1.0f;
  bool BlocksRaycasts = true;
  std::optional<ScreenRect> Clip;
  // The object itself adds a clip.
  bool Clips = false;
};

// Takes the outer state by value, so what an object changes reaches its subtree but not its
// siblings. Alphas multiply: 0.5 inside 0.5 leaves 0.25. Clips starts again at false because it
// tells whether this object must push a clip, while Clip itself is inherited.
NodeState Enter(const GameObject& object, NodeState state) {
  state.Clips = false;
  for (const CanvasGroup* group : object.ComponentsOfType<CanvasGroup>()) {
    if (!group->IsActiveAndEnabled()) continue;
    state.Alpha *= group->GetAlpha();
    state.BlocksRaycasts = state.BlocksRaycasts && group->GetBlocksRaycasts();
  }
  for (const RectMask* mask : object.ComponentsOfType<RectMask>()) {
    if (!mask->IsActiveAndEnabled()) continue;
    const ScreenRect clip = mask->GetClipRect();
    state.Clip = state.Clip ? state.Clip->Intersect(clip) : clip;
    state.Clips = true;
  }
  return state;
}

void LayOut(GameObject& object) {
  if (!object.IsActiveSelf()) return;
  for (Transform* child : object.GetTransform().Children()) LayOut(child->GetGameObject());
  // By index, looked up afresh: a layout step may add components.
  for (std::size_t i = 0; i < object.ComponentsOfType<LayoutController>().size(); ++i) {
    LayoutController* controller = object.ComponentsOfType<LayoutController>()[i];
    if (controller->IsActiveAndEnabled()) controller->UpdateLayout();
  }
}

void Draw(const GameObject& object, const NodeState& outer, IGraphics& graphics) {
  if (!object.IsActiveSelf()) return;
  const NodeState state = Enter(object, outer);
  // The clip is already intersected with those above it. The push needs its matching pop after the
  // children, so nothing between may return early.
  if (state.Clips) graphics.PushClip(*state.Clip);
  if (state.Alpha > 0) {
    for (const Graphic* graphic : object.ComponentsOfType<Graphic>()) {
      if (graphic->IsActiveAndEnabled()) graphic->Draw(graphics, state.Alpha);
    }
  }
  for (const Transform* child : object.GetTransform().Children()) Draw(child->GetGameObject(), state, graphics);
  if (state.Clips) graphics.PopClip();
}

// Alpha plays no part here: a graphic faded to 0 still takes hits unless its group stops blocking
// raycasts.
void Raycast(const GameObject& object, const NodeState& outer, const Vector2& point, std::vector<Graphic*>& hits) {
  if (!object.IsActiveSelf()) return;
  const NodeState state = Enter(object, outer);
  // Clips only narrow on the way down, so a point outside this one can hit nothing below and the
  // whole subtree is skipped.
  if (state.Clip && !state.Clip->Contains(point)) return;
  if (state.BlocksRaycasts) {
    for (Graphic* graphic : object.ComponentsOfType<Graphic>()) {
      if (!graphic->IsActiveAndEnabled()) continue;
      const RectTransform* rect = graphic->GetRectTransform();
      const bool hit = graphic->IsRaycastTarget() && rect != nullptr && rect->GetScreenRect().Contains(point);
      if (hit) hits.push_back(graphic);
    }
  }
  for (const Transform* child : object.GetTransform().Children()) Raycast(child->GetGameObject(), state, point, hits);
}

}  // namespace

float Canvas::GetScaleFactor() const {
  const Vector2 screen = Screen::GetSize();
  const Vector2 reference = _referenceResolution;
  // Also keeps the division and the logarithms below away from zero and negative sizes.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  const Vector2 ratio = screen / reference;
  if (_screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
  const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
  const float logWidth = std::log2(ratio.x);
  const float logHeight = std::log2(ratio.y);
  // Blending logarithms makes opposite ratios cancel: 2 and 0.5 at match 0.5 give log values 1 and
  // -1, blended to 0, so the factor is 1, where a plain average would give 1.25.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

bool Canvas::IsRendering() const {
  if (!IsActiveAndEnabled()) return false;
  const GameObject* parent = GetGameObject().ParentObject();
  // The search starts at the parent so that this canvas does not find itself.
  if (parent != nullptr && parent->GetComponentInParent<Canvas>() != nullptr) return false;
  const GameObject* camera = _worldCamera.Get();
  return _renderMode == RenderMode::ScreenSpaceOverlay || camera == nullptr || camera->IsActiveInHierarchy();
}

void Canvas::Awake() {
  if (GetTransform().AsRectTransform() != nullptr) return;
  Console::LogError("Canvas on '" + GetName() + "' needs \"transform\": {\"$type\": \"RectTransform\"}");
}

void Canvas::OnEnable() {
  EnabledCanvases().push_back(this);
  _pass = std::make_shared<CanvasPass>(*this);
  RenderPasses::Add(_pass);
}

void Canvas::OnDisable() {
  std::erase(EnabledCanvases(), Ref<Canvas>(this));
  // The pass is kept as a member because removal needs the same pointer that was added.
  RenderPasses::Remove(_pass);
  _pass.reset();
}

void Canvas::UpdateLayout() { LayOut(GetGameObject()); }

void Canvas::Render(IGraphics& graphics) {
  if (!IsRendering()) return;
  UpdateLayout();
  // Layout has already run even when no frames are shown, so positions stay current without
  // drawing.
  if (graphics.ShowsFrames()) Draw(GetGameObject(), {}, graphics);
}

void Canvas::Raycast(const Vector2& screenPoint, std::vector<Graphic*>& hits) const {
  // Qualified because the member of the same name hides the free function.
  if (IsRendering()) ::Engine::Raycast(GetGameObject(), {}, screenPoint, hits);
}

std::vector<Canvas*> Canvas::GetRenderingCanvases() {
  std::vector<Canvas*> canvases;
  for (const auto& ref : EnabledCanvases()) {
    if (Canvas* canvas = ref.Get(); canvas != nullptr && canvas->IsRendering()) canvases.push_back(canvas);
  }
  // The sort must be stable: canvases with equal sorting orders keep the order in which they were
  // enabled.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->GetSortingOrder() < b->GetSortingOrder(); });
  return canvases;
}

}  // namespace Engine
