/*
 * Stores each quad and text call as a value, so a caller can look at a frame after it was drawn.
 * BeginFrame starts the draws and the clip stack afresh, while the clear colours pile up over all
 * frames. Quads keep a bare pointer to their texture, which stays the caller's to keep alive.
 */
#include "engine/render/recording_graphics.h"

#include <cmath>

#include "engine/console/rich_text.h"

namespace Engine {

void RecordingGraphics::BeginFrame(const Color& clear) {
  _clears.push_back(clear);
  _draws.clear();
  _clips.Clear();
}

std::optional<ScreenRect> RecordingGraphics::CurrentClip() const { return _clips.Current(); }

std::vector<RecordingGraphics::Draw> RecordingGraphics::Quads() const {
  std::vector<Draw> quads;
  for (const auto& draw : _draws) {
    if (!draw.IsText()) quads.push_back(draw);
  }
  return quads;
}

void RecordingGraphics::DrawQuad(const Texture* texture, const std::array<Vector2, 4>& corners,
                                 const std::array<Vector2, 4>& uvs, const Color& tint) {
  Draw draw;
  draw.QuadTexture = texture;
  draw.Corners = corners;
  draw.Uvs = uvs;
  draw.Tint = tint;
  // The clip is copied, so a later pop leaves this record as it was.
  draw.Clip = CurrentClip();
  _draws.push_back(draw);
}

void RecordingGraphics::DrawText(std::string_view text, const TextStyle& style, const ScreenRect& box) {
  Draw draw;
  draw.Text = std::string(text);
  draw.Style = style;
  draw.Tint = style.Tint;
  draw.Box = box;
  draw.Clip = CurrentClip();
  _draws.push_back(draw);
}

Vector2 RecordingGraphics::MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) {
  const float width = static_cast<float>(StripRichText(text).size()) * 10.0f * style.Size / 20.0f;
  if (wrapWidth <= 0 || width <= wrapWidth) return {width, style.Size};
  // Five characters at size 40 are 5 * 10 * 40 / 20 = 100 wide; wrapped at 30 they take ceil(3.33)
  // = 4 lines, giving 30 by 160.
  return {wrapWidth, std::ceil(width / wrapWidth) * style.Size};
}

void RecordingGraphics::PushClip(const ScreenRect& rect) { _clips.Push(rect); }

void RecordingGraphics::PopClip() { _clips.Pop(); }

std::shared_ptr<Texture> RecordingGraphics::LoadTexture(const std::filesystem::path&) {
  return std::make_shared<FakeTexture>(64, 32);
}

}  // namespace Engine
