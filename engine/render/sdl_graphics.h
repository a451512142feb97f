#pragma once

// The SDL2 backend: an SDL_Renderer on a window (accelerated with vsync when the driver
// offers it, else software), or, for tests and tools, SDL's software renderer on an
// image in memory. With readable frames (always offscreen) each frame is drawn into a
// target texture and then shown, so the last finished frame can be read back for a
// screenshot; else frames go straight to the window.

#include <SDL.h>

#include <memory>

#include "engine/render/clip_stack.h"
#include "engine/render/graphics.h"
#include "engine/render/sdl_texture.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_texture_cache.h"
#include "engine/render/texture_atlas.h"

namespace Engine {

class SdlWindow;

class SdlGraphics final : public IGraphics {
 public:
  // nullptr, after an error line, when no renderer can be made.
  static std::shared_ptr<SdlGraphics> Create(std::shared_ptr<SdlWindow> window, bool vsync, bool readableFrames);
  static std::shared_ptr<SdlGraphics> CreateOffscreen(int width, int height);
  ~SdlGraphics() override;
  SdlGraphics(const SdlGraphics&) = delete;
  SdlGraphics& operator=(const SdlGraphics&) = delete;

  Vector2 GetScreenSize() const override;
  void BeginFrame(const Color& clear) override;
  void DrawQuad(const Texture* texture, const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs,
                const Color& tint) override;
  void DrawText(std::string_view text, const TextStyle& style, const ScreenRect& box) override;
  Vector2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = 0) override;
  void PushClip(const ScreenRect& rect) override;
  void PopClip() override;
  void EndFrame() override;

  // Vsync at once; the filtering of images loaded before only with expensive changes.
  void ApplyQualityLevel(const QualityLevelSettings& level, bool applyExpensiveChanges) override;
  std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;

 private:
  void ApplyClip();
  SdlGraphics(std::shared_ptr<SdlWindow> window, SDL_Surface* surface, SDL_Renderer* renderer, bool readableFrames);
  void PrepareFrameTarget();
  // Every segment of `layout` moved by `offset`, in its own colour or all in `only`.
  void DrawLayout(const TextLayout& layout, const FontFace& face, const TextStyle& style, const ScreenRect& box,
                  Vector2 offset, const Color* only);
  void DrawGeometry(SDL_Texture* texture, const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs,
                    const Color& tint, const TextureRegion& region = {});

  std::shared_ptr<SdlWindow> _window;
  // The image an offscreen renderer draws on.
  SDL_Surface* _surface;
  // Textures hold it weakly: once it is gone, their SDL textures went with it.
  std::shared_ptr<SDL_Renderer> _renderer;
  bool _readableFrames;
  // The frame being drawn, or the last finished one; nullptr when frames are not to be
  // read or the renderer has no target textures (then they go straight to the window).
  SDL_Texture* _frame = nullptr;
  // The drawable size the frame texture was made for; none yet.
  Vector2 _frameSize{-1.0f};
  bool _drawing = false;
  bool _hasFinishedFrame = false;
  bool _reportedForeignTexture = false;
  TextTextureCache _textCache;
  // Small images share its pages; it goes before the renderer.
  std::unique_ptr<TextureAtlas> _atlas;
  ClipStack _clips;
  // The images loaded so far, which a change of filtering may reach.
  std::vector<std::weak_ptr<SdlTexture>> _images;
};

}  // namespace Engine
