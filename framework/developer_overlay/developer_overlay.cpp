/*
 * Shows live figures in a panel made from a template. Update drives it: the key is looked for
 * first, then, while the panel is shown, the last finished frame is noted and the text rewritten
 * when it is due. Whether the overlay is shown is not stored apart; the panel's own active flag is
 * the answer.
 */
#include "framework/developer_overlay/developer_overlay.h"

#include <string>

#include "engine/console/console.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/time/frame_cost.h"
#include "engine/time/time.h"
#include "framework/developer_overlay/overlay_report.h"

namespace Kivo::Developer {

ENGINE_COMPONENT(DeveloperOverlay)

DeveloperOverlay* DeveloperOverlay::Create(bool shown) {
  const auto original = Engine::Resources::Load<Engine::ObjectTemplate>(kTemplatePath);
  Engine::GameObject* root = original ? Engine::Instantiate(*original) : nullptr;
  auto* overlay = root ? root->GetComponent<DeveloperOverlay>() : nullptr;
  if (overlay == nullptr) {
    Engine::Console::LogError(std::string("No developer overlay: the template '") + kTemplatePath +
                              "' is missing or carries no 'DeveloperOverlay'");
    // The template loaded but lacks the component; its object would otherwise stay in the scene.
    if (root != nullptr) Engine::Destroy(*root);
    return nullptr;
  }
  overlay->SetShown(shown);
  return overlay;
}

void DeveloperOverlay::Awake() {
  Engine::DontDestroyOnLoad(GetGameObject());
  if (!_panel || !_report) Error("Developer overlay '" + GetName() + "' needs its '_panel' and '_report'", true);
}

bool DeveloperOverlay::IsShown() const {
  const Engine::GameObject* panel = _panel.Get();
  return panel != nullptr && panel->IsActiveSelf();
}

void DeveloperOverlay::SetShown(bool shown) {
  Engine::GameObject* panel = _panel.Get();
  // Asking for the present state changes nothing, so the costs noted so far are kept.
  if (panel == nullptr || shown == IsShown()) return;
  panel->SetActive(shown);
  // What the frames cost while hidden was never noted: the window starts afresh.
  _costs.Clear();
  if (!shown) return;
  // Gives the emptied window a first sample, so the text drawn at once does not start from zeros
  // if a frame has finished.
  NoteLatestFrame();
  Refresh();
}

void DeveloperOverlay::Update() {
  if (Engine::Input::GetKeyDown(Engine::Key::F3)) {
    SetShown(!IsShown());
    // SetShown has already noted this frame when showing; going on would count it twice.
    return;
  }
  if (!IsShown()) return;
  NoteLatestFrame();
  // With an interval of 0.25 and the last rewrite at 10.0 s, the next comes in the first frame at
  // or after 10.25 s.
  if (Engine::Time::GetRealtimeSinceStartup() >= _refreshedAt + _refreshInterval) Refresh();
}

// The frame under way is not done yet: the latest finished one is what can be noted.
void DeveloperOverlay::NoteLatestFrame() {
  if (Engine::FrameCost::GetCount() > 0) {
    _costs.Add(Engine::Time::GetRealtimeSinceStartup(), Engine::FrameCost::GetLast());
  }
}

void DeveloperOverlay::Refresh() {
  // Stamped before the null check, so a missing report is looked for once an interval, not in
  // every frame.
  _refreshedAt = Engine::Time::GetRealtimeSinceStartup();
  auto* report = _report.Get();
  if (report == nullptr) return;
  report->SetText(OverlayReport::Gather(_costs).ToText());
  auto* box = _box.Get();
  const auto* area = report->GetGameObject().GetTransform().AsRectTransform();
  if (box == nullptr || area == nullptr) return;
  // The report's margins inside the box stay as the template set them.
  const float margins = box->GetSize().y - area->GetSize().y;
  // A box of 200 around a report area of 180 leaves margins of 20; text that needs 240 makes the
  // box 260 high.
  box->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, report->GetPreferredHeight() + margins);
}

}  // namespace Kivo::Developer
