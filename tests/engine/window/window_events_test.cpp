/*
 * Hand-built SDL events go straight into the window event handler, and the tests check what comes
 * out: pause and quit notices, pointer and key state in Input, and the request returned to the
 * caller. The metrics that turn window points into drawable pixels travel with each event, so
 * coordinates are checked without resizing anything. Input is static state shared by the tests, so
 * the fixture resets it on both sides of each one. The last test replaces the application with a
 * recording sink, since the handler needs no more than that interface.
 */
#include "engine/window/window_events.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

class PauseWatcher : public Component {
 public:
  std::vector<bool> Calls;

 protected:
  // Keeps each call in order, so a repeated pause shows up as an extra entry.
  void OnApplicationPause(bool isPause) override { Calls.push_back(isPause); }
};

SDL_Event WindowEvent(SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(id);
  return event;
}

// Takes window points counted from the top left, as SDL reports them. The default device is an
// ordinary mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// SDL gives touch positions as fractions of the window from 0 to 1, not in points as for the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  return event;
}

class WindowEventsTest : public EngineFixture {
 protected:
  void SetUp() override {
    Input::Reset();
    StartApplication();
    _events = std::make_unique<WindowEvents>(App());
    _watcher = GameObject::Create("Watcher")->AddComponent<PauseWatcher>();
  }
  void TearDown() override { Input::Reset(); }

  WindowRequest Send(const SDL_Event& event) { return _events->Handle(event, _metrics); }

  // A HiDPI window: two drawable pixels per window point.
  WindowMetrics _metrics{{540, 960}, {1080, 1920}};
  std::unique_ptr<WindowEvents> _events;
  PauseWatcher* _watcher = nullptr;
};

TEST_F(WindowEventsTest, FocusLossAndMinimisingPauseOnceAndResumeWhenBothAreOver) {
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(App().IsPaused());
  // Restoring ends only the minimising; the focus is still away, so the pause holds.
  Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  EXPECT_TRUE(App().IsPaused());
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_FALSE(App().IsPaused());
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  // Three reasons to pause and two focus gains come down to one call each way.
  EXPECT_EQ(_watcher->Calls, (std::vector<bool>{true, false}));
}

TEST_F(WindowEventsTest, ClosingTheWindowQuits) {
  Send(WindowEvent(SDL_WINDOWEVENT_CLOSE));
  EXPECT_TRUE(App().IsQuitRequested());
}

TEST_F(WindowEventsTest, TheLeftButtonIsThePointerInDrawablePixelsFromTheBottomLeft) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  EXPECT_TRUE(Input::GetPrimaryPointerDown());
  // Two pixels per point make 10 into 20 and 20 into 40; y is then flipped, giving 1920 - 40 =
  // 1880.
  EXPECT_EQ(Input::GetPointerPosition(), Vector2(20, 1920 - 40));
  Send(MouseButton(SDL_MOUSEBUTTONUP, 540, 960));
  EXPECT_TRUE(Input::GetPrimaryPointerUp());
  EXPECT_EQ(Input::GetPointerPosition(), Vector2(1080, 0));
}

TEST_F(WindowEventsTest, OtherButtonsAndTheMouseEchoOfTouchesAreIgnored) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
  // SDL marks mouse events it makes out of touches with this id. Taking them as well would count
  // one touch twice.
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  EXPECT_FALSE(Input::GetPrimaryPointer());
}

TEST_F(WindowEventsTest, TheFirstTouchIsThePointerUntilItLifts) {
  Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  EXPECT_TRUE(Input::GetPrimaryPointerDown());
  // 0.5 * 1080 = 540 across; 0.25 * 1920 = 480 down from the top, which is 1440 up from the
  // bottom.
  EXPECT_EQ(Input::GetPointerPosition(), Vector2(540, 1440));
  // A second finger neither moves nor lifts the pointer.
  Send(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
  Send(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
  EXPECT_TRUE(Input::GetPrimaryPointer());
  Send(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
  EXPECT_EQ(Input::GetPointerPosition(), Vector2(270, 960));
  Send(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
  EXPECT_FALSE(Input::GetPrimaryPointer());
  EXPECT_TRUE(Input::GetPrimaryPointerUp());
}

TEST_F(WindowEventsTest, KeysReachInputAndF11AsksForFullScreen) {
  EXPECT_EQ(Send(KeyEvent(SDL_KEYDOWN, SDLK_SPACE)), WindowRequest::None);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  // Space also acts as the primary pointer, so pressing and releasing it drives both states.
  EXPECT_TRUE(Input::GetPrimaryPointerDown());
  Send(KeyEvent(SDL_KEYUP, SDLK_SPACE));
  EXPECT_TRUE(Input::GetPrimaryPointerUp());
  EXPECT_EQ(Send(KeyEvent(SDL_KEYDOWN, SDLK_F3)), WindowRequest::None);
  EXPECT_TRUE(Input::GetKeyDown(Key::F3));
  EXPECT_EQ(Send(KeyEvent(SDL_KEYDOWN, SDLK_F11)), WindowRequest::ToggleFullscreen);
  SDL_Event repeat = KeyEvent(SDL_KEYDOWN, SDLK_F11);
  // A held key keeps sending key-down events; if repeats counted, holding F11 would flip the
  // window back and forth.
  repeat.key.repeat = 1;
  EXPECT_EQ(Send(repeat), WindowRequest::None);
}

// What the window tells whoever runs it, with no application behind.
class RecordingEvents final : public IApplicationEvents {
 public:
  int QuitRequests = 0;
  std::vector<bool> Pauses;
  void OnQuitRequested() override { ++QuitRequests; }
  void OnPauseChanged(bool paused) override { Pauses.push_back(paused); }
};

TEST(WindowEventsSinkTest, WindowEventsReachTheSinkTheyWereGiven) {
  RecordingEvents sink;
  WindowEvents events(sink);
  const WindowMetrics metrics{{540, 960}, {540, 960}};
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  for (const SDL_Event& event : {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                                 WindowEvent(SDL_WINDOWEVENT_CLOSE), quit}) {
    events.Handle(event, metrics);
  }
  EXPECT_EQ(sink.Pauses, (std::vector<bool>{true, false}));
  // The close event and SDL_QUIT each count once; the handler does not merge them.
  EXPECT_EQ(sink.QuitRequests, 2);
}

}  // namespace
}  // namespace Engine::Testing
