// Frame cost of a scene of 1,000 sprites (see sprite_scene.h): the whole frame (input,
// steps, world pass, drawing) with the null backend, and with the SDL window when a
// display is there (as the game plays, and with frames kept readable for a screenshot); and in the same run the floor of the window's frame, a bare SDL2 loop
// that draws the same 1,000 sprites where the engine drew them with SDL_RenderCopyEx.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "bench/sprite_scene.h"
#include "engine/app/application.h"
#include "engine/backends/backends.h"
#include "engine/render/recording_graphics.h"
#include "engine/render/render_module.h"
#include "engine/window/window_options.h"

namespace {

Engine::ApplicationOptions BenchOptions() {
  Engine::ApplicationOptions options;
  options.ResourcesRoot = std::filesystem::path(KIVO_SOURCE_DIR) / "resources";
  return options;
}

void RunFrames(benchmark::State& state, Engine::Application& app) {
  Bench::BuildSpriteScene();
  app.RunFrame();
  for (auto _ : state) app.RunFrame();
  state.counters["sprites"] = Bench::kSprites;
  state.SetItemsProcessed(state.iterations() * Bench::kSprites);
}

void BM_HeadlessFrame(benchmark::State& state) {
  Engine::Application app(BenchOptions());
  Engine::Backends::InstallHeadless(app);
  RunFrames(state, app);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_WindowFrame(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no DISPLAY: the window backend needs one");
    return;
  }
  Engine::Application app(BenchOptions());
  Engine::WindowOptions window;
  // Measures the drawing, not the wait for the display.
  window.VSync = false;
  // With argument 1 each frame goes through a texture that a screenshot can read, as in a
  // run with --screenshot.
  window.ReadableFrames = state.range(0) == 1;
  if (!Engine::Backends::InstallWindowed(app, window)) {
    state.SkipWithError("no window could be opened");
    return;
  }
  RunFrames(state, app);
}
// Timed by the clock on the wall: the driver draws on threads of its own.
BENCHMARK(BM_WindowFrame)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Where the engine draws each sprite, in the window's pixels (y down), and with which of
// the scene's images.
struct Placed {
  int Image = 0;
  SDL_FRect Box{};
  double Degrees = 0;
};

std::vector<Placed> EnginePlacements(const Engine::WindowOptions& window) {
  Engine::Application app(BenchOptions());
  const Engine::Vector2 screen(static_cast<float>(window.Width), static_cast<float>(window.Height));
  auto graphics = std::make_shared<Engine::RecordingGraphics>(screen);
  app.AddModule(std::make_shared<Engine::RenderModule>(graphics));
  Bench::BuildSpriteScene(false);
  app.RunFrame();
  std::vector<Placed> placed;
  for (const auto& quad : graphics->Quads()) {
    Placed sprite;
    for (int image = 0; image < 3; ++image) {
      if (Engine::Resources::Load<Engine::Sprite>(Bench::kSpriteImages[image])->GetTexture() == quad.QuadTexture) {
        sprite.Image = image;
      }
    }
    const auto& corner = quad.Corners;
    const Engine::Vector2 center = 0.25f * (corner[0] + corner[1] + corner[2] + corner[3]);
    const float width = glm::length(corner[1] - corner[0]);
    const float height = glm::length(corner[3] - corner[0]);
    const Engine::Vector2 along = corner[1] - corner[0];
    sprite.Box = {center.x - width / 2, screen.y - center.y - height / 2, width, height};
    sprite.Degrees = -std::atan2(along.y, along.x) * 180.0 / std::numbers::pi;
    placed.push_back(sprite);
  }
  return placed;
}

void BM_BareRenderCopyExFrame(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no DISPLAY: the window needs one");
    return;
  }
  const Engine::WindowOptions options;
  const std::vector<Placed> placed = EnginePlacements(options);
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.Width, options.Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  // Sampled as the engine samples them at the quality level a run starts at.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  std::vector<SDL_Texture*> images;
  for (const char* image : Bench::kSpriteImages) {
    const auto file = std::filesystem::path(KIVO_SOURCE_DIR) / "resources" / (std::string(image) + ".png");
    images.push_back(IMG_LoadTexture(renderer, file.c_str()));
  }
  // With argument 1 the frame is drawn into a texture first and copied to the window, as
  // the engine draws it so that a screenshot can read it back.
  SDL_Texture* frame = state.range(0) == 0 ? nullptr
                                           : SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                               SDL_TEXTUREACCESS_TARGET, options.Width, options.Height);
  if (frame != nullptr) SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
  for (auto _ : state) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    SDL_SetRenderTarget(renderer, frame);
    SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
    SDL_RenderClear(renderer);
    for (const Placed& sprite : placed) {
      SDL_RenderCopyExF(renderer, images[static_cast<std::size_t>(sprite.Image)], nullptr, &sprite.Box, sprite.Degrees,
                        nullptr, SDL_FLIP_NONE);
    }
    if (frame != nullptr) {
      SDL_SetRenderTarget(renderer, nullptr);
      SDL_RenderCopy(renderer, frame, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
  }
  if (frame != nullptr) SDL_DestroyTexture(frame);
  for (SDL_Texture* image : images) SDL_DestroyTexture(image);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  state.counters["sprites"] = static_cast<double>(placed.size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(placed.size()));
}
BENCHMARK(BM_BareRenderCopyExFrame)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
