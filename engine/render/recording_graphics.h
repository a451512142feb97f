#pragma once

// A graphics backend without a driver, for tests and benchmarks: remembers every draw
// call of the frame with the clip in force, the clear colours and the finished frames,
// and measures text as 10 px per character at size 20 (markup stripped), one line of
// `size` pixels high per wrapped line.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/clip_stack.h"
#include "engine/render/graphics.h"

namespace Engine {

class FakeTexture final : public Texture {
 public:
  FakeTexture(int width, int height) : _width(width), _height(height) {}
  int GetWidth() const override { return _width; }
  int GetHeight() const override { return _height; }

 private:
  int _width;
  int _height;
};

class RecordingGraphics final : public IGraphics {
 public:
  struct Draw {
    // Quads: the texture, corners and tint; text: the text, style and box.
    const Texture* QuadTexture = nullptr;
    std::array<Vector2, 4> Corners{};
    std::array<Vector2, 4> Uvs{};
    Color Tint;
    std::string Text;
    TextStyle Style;
    ScreenRect Box;
    std::optional<ScreenRect> Clip;
    bool IsText() const { return !Text.empty(); }
  };

  explicit RecordingGraphics(Vector2 screenSize) : _screenSize(screenSize) {}
  void SetScreenSize(Vector2 size) { _screenSize = size; }

  const std::vector<Draw>& Draws() const { return _draws; }
  // The quads of the frame, in the order drawn.
  std::vector<Draw> Quads() const;
  const std::vector<Color>& Clears() const { return _clears; }
  int FramesEnded() const { return _framesEnded; }
  // The quality levels applied, by name, with their expensive-changes flag.
  const std::vector<std::pair<std::string, bool>>& QualityLevels() const { return _qualityLevels; }
  std::size_t OpenClips() const { return _clips.Depth(); }

  Vector2 GetScreenSize() const override { return _screenSize; }
  // A backend whose frames nobody sees, as the headless one.
  void SetShowsFrames(bool shows) { _showsFrames = shows; }
  bool ShowsFrames() const override { return _showsFrames; }
  void BeginFrame(const Color& clear) override;
  void DrawQuad(const Texture* texture, const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs,
                const Color& tint) override;
  void DrawText(std::string_view text, const TextStyle& style, const ScreenRect& box) override;
  Vector2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = 0) override;
  void PushClip(const ScreenRect& rect) override;
  void PopClip() override;
  void EndFrame() override { ++_framesEnded; }
  std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file) override;
  bool SaveScreenshot(const std::filesystem::path&) override { return false; }
  void ApplyQualityLevel(const QualityLevelSettings& level, bool applyExpensiveChanges) override {
    _qualityLevels.emplace_back(level.Name, applyExpensiveChanges);
  }

 private:
  std::optional<ScreenRect> CurrentClip() const;

  Vector2 _screenSize;
  bool _showsFrames = true;
  std::vector<Draw> _draws;
  std::vector<Color> _clears;
  int _framesEnded = 0;
  std::vector<std::pair<std::string, bool>> _qualityLevels;
  ClipStack _clips;
};

}  // namespace Engine
