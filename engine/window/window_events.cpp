/*
 * Translates one SDL event at a time into Input calls, application notices or a request to the
 * caller. Pointer positions are converted with the metrics passed alongside the event, and are set
 * before the press or release they belong to. The finger that started a touch is remembered until
 * it lifts, while focus and minimised flags are kept between events and merged into one pause
 * state. Full screen is only requested, since no window is held here.
 */
#include "engine/window/window_events.h"

#include "engine/input/input.h"

namespace Engine {

namespace {

Vector2 FromWindowPoint(float x, float y, const WindowMetrics& metrics) {
  // A window without area would make the scale divide by zero.
  if (metrics.WindowSize.x <= 0 || metrics.WindowSize.y <= 0) return Vector2(0.0f);
  const Vector2 scale = metrics.DrawableSize / metrics.WindowSize;
  // Flips y from top-down to bottom-up. In an 800x600 window with 1600x1200 pixels, point (100,
  // 50) becomes (200, 1100).
  return {x * scale.x, metrics.DrawableSize.y - y * scale.y};
}

// Touch positions come normalised to the window, 0..1 from the top left.
Vector2 FromTouch(float x, float y, const WindowMetrics& metrics) {
  return {x * metrics.DrawableSize.x, (1.0f - y) * metrics.DrawableSize.y};
}

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_F3:
      return Key::F3;
    case SDLK_F11:
      return Key::F11;
    default:
      // All remaining keys share one value, so Input cannot tell them apart.
      return Key::Other;
  }
}

}  // namespace

WindowRequest WindowEvents::Handle(const SDL_Event& event, const WindowMetrics& metrics) {
  switch (event.type) {
    case SDL_QUIT:
      _application.OnQuitRequested();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_MOUSEMOTION:
      // Motion that SDL synthesises from touch is skipped, as the finger cases below already move
      // the pointer.
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        Input::SetPointerPosition(
            FromWindowPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), metrics));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events too; their mouse echo would press twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      Input::SetPointerPosition(
          FromWindowPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y), metrics));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        Input::PressPointer();
      } else {
        Input::ReleasePointer();
      }
      break;
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports reversed values, and the sign turns them back.
      const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Input::AddScroll(Vector2(event.wheel.preciseX, event.wheel.preciseY) * direction);
      break;
    }
    case SDL_FINGERDOWN:
      // Further fingers are ignored while the first is down. When it lifts, one still resting does
      // not take over; the next new touch does.
      if (_primaryFinger) break;
      _primaryFinger = event.tfinger.fingerId;
      Input::SetPointerPosition(FromTouch(event.tfinger.x, event.tfinger.y, metrics));
      Input::PressPointer();
      break;
    case SDL_FINGERMOTION:
      if (_primaryFinger == event.tfinger.fingerId)
        Input::SetPointerPosition(FromTouch(event.tfinger.x, event.tfinger.y, metrics));
      break;
    case SDL_FINGERUP:
      // An empty optional equals no finger id, so a lift without a tracked touch ends here as
      // well.
      if (_primaryFinger != event.tfinger.fingerId) break;
      _primaryFinger.reset();
      Input::SetPointerPosition(FromTouch(event.tfinger.x, event.tfinger.y, metrics));
      Input::ReleasePointer();
      break;
    case SDL_KEYDOWN:
      // Holding a key makes SDL repeat the event; without this check, holding F11 would keep
      // toggling full screen.
      if (event.key.repeat != 0) break;
      Input::PressKey(KeyOf(event.key.keysym.sym));
      if (event.key.keysym.sym == SDLK_F11) return WindowRequest::ToggleFullscreen;
      break;
    case SDL_KEYUP:
      Input::ReleaseKey(KeyOf(event.key.keysym.sym));
      break;
    default:
      break;
  }
  return WindowRequest::None;
}

void WindowEvents::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      _application.OnQuitRequested();
      return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      _focused = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      _focused = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      _minimized = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      _minimized = false;
      break;
    default:
      // Other window events change neither flag, so the pause state needs no update.
      return;
  }
  UpdatePause();
}

void WindowEvents::UpdatePause() {
  // Both conditions must clear before the game resumes: a window restored without focus stays
  // paused.
  const bool paused = !_focused || _minimized;
  // Losing focus and then being minimised reports a single pause, because only a change passes
  // this line.
  if (paused == _paused) return;
  _paused = paused;
  _application.OnPauseChanged(paused);
}

}  // namespace Engine
