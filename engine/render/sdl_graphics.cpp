/*
 * Turns quads and text into textured triangles for an SDL renderer. BeginFrame chooses the target
 * and clears it, draws and clips follow, and EndFrame presents; a screenshot works only between an
 * EndFrame and the next BeginFrame. Images and text both end in DrawGeometry, images with their
 * region of a texture, text by way of a layout and the cache of rendered segments. SDL textures
 * belong to the renderer that made them, which rules both what may be drawn and the order of
 * destruction.
 */
#include "engine/render/sdl_graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <numbers>
#include <string>

#include "engine/console/console.h"
#include "engine/os/graphics_quality.h"
#include "engine/render/sdl_texture.h"
#include "engine/render/text_layout.h"
#include "engine/time/frame_cost.h"
#include "engine/window/sdl_window.h"

namespace Engine {

namespace {

SDL_Color ToSdl(const Color& color) {
  const Color32 bytes = ToColor32(color);
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

// Reads 0xRRGGBBAA: 0xFF800040 gives red 1, green 128 / 255 = 0.5, blue 0 and an alpha of 64 / 255
// = 0.25, times `alpha`.
Color FromRgba(std::uint32_t rgba, float alpha) {
  const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
  return {channel(24), channel(16), channel(8), channel(0) * alpha};
}

// Textures made from now on are sampled this way.
void SetNewTextureFiltering(TextureFiltering filtering) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, filtering == TextureFiltering::Nearest ? "nearest" : "linear");
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync) {
  const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  // Vsync is given up before acceleration: a driver that refuses the first may still offer the
  // second.
  if (vsync) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, accelerated | SDL_RENDERER_PRESENTVSYNC))
      return renderer;
  }
  if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, accelerated)) return renderer;
  Console::LogWarning(std::string("Graphics: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::shared_ptr<SdlGraphics> SdlGraphics::Create(std::shared_ptr<SdlWindow> window, bool vsync, bool readableFrames) {
  // SDL reads the hint when a texture is created, so it has to be set before anything here makes
  // one.
  SetNewTextureFiltering(GraphicsQuality::GetLevel().Filtering);
  SDL_Renderer* renderer = window ? CreateWindowRenderer(window->GetHandle(), vsync) : nullptr;
  if (renderer == nullptr) {
    Console::LogError(std::string("Graphics: no renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  // The flags tell what the driver granted, which can differ from the vsync asked for.
  Console::Log(std::string("Graphics: SDL renderer '") + info.name + "'" +
               ((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? " with vsync" : ""));
  return std::shared_ptr<SdlGraphics>(new SdlGraphics(std::move(window), nullptr, renderer, readableFrames));
}

std::shared_ptr<SdlGraphics> SdlGraphics::CreateOffscreen(int width, int height) {
  SetNewTextureFiltering(GraphicsQuality::GetLevel().Filtering);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer == nullptr) {
    Console::LogError(std::string("Graphics: no offscreen renderer: ") + SDL_GetError());
    // SDL_FreeSurface accepts null, so this serves a failed surface as well as a failed renderer.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::shared_ptr<SdlGraphics>(new SdlGraphics(nullptr, surface, renderer, true));
}

// Takes over the surface and the renderer; the destructor frees both. The surface is null when
// drawing on a window.
SdlGraphics::SdlGraphics(std::shared_ptr<SdlWindow> window, SDL_Surface* surface, SDL_Renderer* renderer,
                         bool readableFrames)
    : _window(std::move(window)),
      _surface(surface),
      _renderer(renderer, &SDL_DestroyRenderer),
      _readableFrames(readableFrames),
      _atlas(std::make_unique<TextureAtlas>(renderer)) {
  // This mode governs quads without a texture; textures carry their own. Without it a translucent
  // plain quad would hide what lies under it.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlGraphics::~SdlGraphics() {
  // Textures go before the renderer, and the renderer before the surface it draws on. Destroying a
  // renderer destroys its textures too, so freeing one afterwards would use a dead handle.
  _textCache.Clear();
  _atlas.reset();
  if (_frame != nullptr) SDL_DestroyTexture(_frame);
  _renderer.reset();
  SDL_FreeSurface(_surface);
}

Vector2 SdlGraphics::GetScreenSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlGraphics::PrepareFrameTarget() {
  if (!_readableFrames) return;
  const Vector2 size = GetScreenSize();
  // The starting size of -1 matches no real one, so the first frame gets past this.
  if (size == _frameSize) return;
  if (_frame != nullptr) SDL_DestroyTexture(_frame);
  _frame = nullptr;
  // Noted before the texture is made, so a failure is not retried, or warned about, on every
  // frame; only another size brings a new attempt.
  _frameSize = size;
  // The last picture went with its texture, so a screenshot has to wait for the next EndFrame.
  _hasFinishedFrame = false;
  // A minimised window has nothing to draw on.
  if (size.x < 1 || size.y < 1) return;
  _frame = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                             static_cast<int>(size.x), static_cast<int>(size.y));
  if (_frame == nullptr) {
    Console::LogWarning(std::string("Graphics: no frame texture (") + SDL_GetError() + "); screenshots are off");
    return;
  }
  // The finished frame replaces what the window holds, whatever alpha the drawing left in it.
  SDL_SetTextureBlendMode(_frame, SDL_BLENDMODE_NONE);
}

void SdlGraphics::ApplyQualityLevel(const QualityLevelSettings& level, bool applyExpensiveChanges) {
  // Vsync concerns a window only. Counts above 1 act as 1.
  if (_window) SDL_RenderSetVSync(_renderer.get(), level.VSyncCount > 0 ? 1 : 0);
  SetNewTextureFiltering(level.Filtering);
  if (!applyExpensiveChanges) return;
  for (const auto& image : _images) {
    if (auto live = image.lock()) live->SetFiltering(level.Filtering);
  }
}

void SdlGraphics::BeginFrame(const Color& clear) {
  PrepareFrameTarget();
  SDL_Renderer* renderer = _renderer.get();
  // A null frame texture selects the renderer's default target.
  SDL_SetRenderTarget(renderer, _frame);
  const SDL_Color color = ToSdl(clear);
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer);
  _clips.Clear();
  // A clip left open by the last frame must not cut this one, so SDL's rectangle is reset along
  // with the stack.
  SDL_RenderSetClipRect(renderer, nullptr);
  _drawing = true;
}

void SdlGraphics::PushClip(const ScreenRect& rect) {
  _clips.Push(rect);
  ApplyClip();
}

void SdlGraphics::PopClip() {
  _clips.Pop();
  ApplyClip();
}

void SdlGraphics::ApplyClip() {
  const auto clip = _clips.Current();
  if (!clip) {
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    return;
  }
  // Screen space has y up; SDL's rows run down from the top.
  const float height = GetScreenSize().y;
  // The top edge becomes the first row: on a screen 960 high, a clip from y 100 to 150 starts at
  // row 960 - 150 = 810. A negative size is raised to 0.
  const SDL_Rect rect{static_cast<int>(std::floor(clip->Min.x)), static_cast<int>(std::floor(height - clip->Max().y)),
                      std::max(0, static_cast<int>(std::ceil(clip->Size.x))),
                      std::max(0, static_cast<int>(std::ceil(clip->Size.y)))};
  SDL_RenderSetClipRect(_renderer.get(), &rect);
}

void SdlGraphics::EndFrame() {
  SDL_Renderer* renderer = _renderer.get();
  // The target has to be switched back first, as a texture cannot be copied onto itself.
  if (_frame != nullptr) {
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, _frame, nullptr, nullptr);
  }
  // With vsync the present waits for the display's refresh: no work of the frame's.
  const double presenting = FrameCost::Now();
  SDL_RenderPresent(renderer);
  FrameCost::ExcludeWaiting(FrameCost::Now() - presenting);
  _drawing = false;
  // A frame sent straight to the window leaves nothing to read back.
  _hasFinishedFrame = _frame != nullptr;
}

void SdlGraphics::DrawQuad(const Texture* texture, const std::array<Vector2, 4>& corners,
                           const std::array<Vector2, 4>& uvs, const Color& tint) {
  SDL_Texture* handle = nullptr;
  if (texture != nullptr) {
    const auto* own = dynamic_cast<const SdlTexture*>(texture);
    // A handle means something only to the renderer that made it. A null texture is not foreign:
    // it draws a plain quad in the tint.
    if (own == nullptr || !own->BelongsTo(_renderer)) {
      if (!_reportedForeignTexture) Console::LogWarning("Graphics: a texture loaded by another backend is not drawn");
      // Warned about once per backend, since the same sprite would come back every frame.
      _reportedForeignTexture = true;
      return;
    }
    handle = own->GetHandle();
    DrawGeometry(handle, corners, uvs, tint, own->GetRegion());
    return;
  }
  DrawGeometry(handle, corners, uvs, tint);
}

void SdlGraphics::DrawGeometry(SDL_Texture* texture, const std::array<Vector2, 4>& corners,
                               const std::array<Vector2, 4>& uvs, const Color& tint, const TextureRegion& region) {
  // Screen space has y up from the bottom; SDL has y down from the top, textures too.
  const float height = GetScreenSize().y;
  const SDL_Color color = ToSdl(tint);
  SDL_Vertex vertices[4];
  for (std::size_t i = 0; i < 4; ++i) {
    vertices[i].position = {corners[i].x, height - corners[i].y};
    vertices[i].color = color;
    // Maps a uv into the region and flips y: with origin (0.25, 0.5) and span (0.25, 0.25), the
    // image's top right (1, 1) becomes (0.5, 0.5).
    vertices[i].tex_coord = {region.Origin.x + region.Span.x * uvs[i].x,
                             region.Origin.y + region.Span.y * (1.0f - uvs[i].y)};
  }
  // Two triangles share the diagonal from 0 to 2, so the corners have to go round the outline in
  // order.
  static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(_renderer.get(), texture, vertices, 4, kIndices, 6);
}

void SdlGraphics::DrawText(std::string_view text, const TextStyle& style, const ScreenRect& box) {
  const FontFace face = ResolveFace(style);
  if (face.Face == nullptr) return;
  // One layout serves every pass: nine with an outline, one without.
  const TextLayout layout = TextLayout::Build(text, face.Face, style.Wrap ? box.Size.x : 0.0f);
  if (style.OutlineWidth > 0) {
    // Eight copies around each glyph make the rim; all of it goes under all of the text.
    const float w = style.OutlineWidth;
    // Moves the diagonal copies as far as the straight ones: a width of 2 gives 1.41 on each axis,
    // a distance of 2. Using w on both axes would push them out to 2.83.
    const float d = w * std::numbers::sqrt2_v<float> / 2.0f;
    for (const Vector2 offset : {Vector2(-w, 0), Vector2(w, 0), Vector2(0, -w), Vector2(0, w), Vector2(-d, -d),
                                 Vector2(d, -d), Vector2(-d, d), Vector2(d, d)}) {
      DrawLayout(layout, face, style, box, offset, &style.OutlineColor);
    }
  }
  DrawLayout(layout, face, style, box, Vector2(0.0f), nullptr);
}

void SdlGraphics::DrawLayout(const TextLayout& layout, const FontFace& face, const TextStyle& style,
                             const ScreenRect& box, Vector2 offset, const Color* only) {
  static constexpr std::array<Vector2, 4> kWholeTexture{Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};
  for (std::size_t i = 0; i < layout.Lines().size(); ++i) {
    const Vector2 topLeft = layout.LineTopLeft(i, box, style.Alignment) + offset;
    for (const TextSegment& segment : layout.Lines()[i].Segments) {
      // The lookup leaves colour out, so the rim and the text share one entry and differ only by
      // the tint.
      const auto& rendered = _textCache.Get(_renderer.get(), face.Face, face.Key, segment.Text);
      if (rendered.Texture == nullptr) continue;
      const float left = topLeft.x + segment.X;
      const float right = left + static_cast<float>(rendered.Width);
      const float bottom = topLeft.y - static_cast<float>(rendered.Height);
      // The rim's colour wins, then the segment's own, then the style's. A segment's colour is
      // scaled by the style's alpha, so coloured words fade with the rest.
      const Color tint = only != nullptr ? *only : segment.Color ? FromRgba(*segment.Color, style.Tint.a) : style.Tint;
      DrawGeometry(rendered.Texture,
                   {Vector2(left, bottom), Vector2(right, bottom), Vector2(right, topLeft.y), Vector2(left, topLeft.y)},
                   kWholeTexture, tint);
    }
  }
}

Vector2 SdlGraphics::MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) {
  return TextLayout::Measure(text, style, wrapWidth);
}

std::shared_ptr<Texture> SdlGraphics::LoadTexture(const std::filesystem::path& file) {
  SDL_Surface* pixels = IMG_Load(file.c_str());
  if (pixels == nullptr) {
    Console::LogError("Graphics: image '" + file.string() + "' could not be read: " + IMG_GetError());
    return nullptr;
  }
  std::shared_ptr<SdlTexture> image;
  // The atlas is asked first; an image it does not take gets a texture of its own.
  if (const auto region = _atlas->Place(*pixels)) {
    const auto size = static_cast<float>(region->PageSize);
    // SDL wants coordinates from 0 to 1 across the page: x 256 and width 64 on a page of 1024 give
    // an origin of 0.25 and a span of 0.0625.
    const TextureRegion place{Vector2(static_cast<float>(region->Rect.x), static_cast<float>(region->Rect.y)) / size,
                              Vector2(static_cast<float>(region->Rect.w), static_cast<float>(region->Rect.h)) / size};
    image = std::make_shared<SdlTexture>(region->Page, _renderer, pixels->w, pixels->h, place);
  } else if (SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer.get(), pixels)) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    image = std::make_shared<SdlTexture>(texture, _renderer, pixels->w, pixels->h);
  } else {
    Console::LogError("Graphics: image '" + file.string() + "' could not become a texture: " + SDL_GetError());
  }
  // Reached on failure too, so the decoded pixels are freed on every path.
  SDL_FreeSurface(pixels);
  if (!image) return nullptr;
  // Swept at each load, so the list does not keep growing with images long released.
  std::erase_if(_images, [](const std::weak_ptr<SdlTexture>& loaded) { return loaded.expired(); });
  _images.push_back(image);
  return image;
}

bool SdlGraphics::SaveScreenshot(const std::filesystem::path& file) {
  if (!_readableFrames) {
    Console::LogWarning("Graphics: frames go straight to the window and cannot be read back; nothing written to '" +
                        file.string() + "'");
    return false;
  }
  // The finished flag stays set while the next frame is drawn, when the texture holds only part of
  // a picture; hence the second test.
  if (!_hasFinishedFrame || _drawing) {
    Console::LogWarning("Graphics: no finished frame to write to '" + file.string() + "'");
    return false;
  }
  const int width = static_cast<int>(_frameSize.x);
  const int height = static_cast<int>(_frameSize.y);
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  bool saved = false;
  if (image != nullptr) {
    // SDL reads from the current target, so the frame texture is selected for the read and the
    // default put back after it.
    SDL_SetRenderTarget(_renderer.get(), _frame);
    const bool read =
        SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image->pixels, image->pitch) == 0;
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    // A folder that cannot be made raises nothing here; the write that then fails is what gets
    // reported.
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    saved = read && IMG_SavePNG(image, file.c_str()) == 0;
    SDL_FreeSurface(image);
  }
  if (!saved) Console::LogError("Graphics: screenshot '" + file.string() + "' could not be written: " + SDL_GetError());
  return saved;
}

}  // namespace Engine
