/*
 * Checks what a component sees of the pointer, the space key and the scroll from frame to frame.
 * Tests feed input through static calls and run frames, while a watcher component records the
 * pointer and key state in its Update. Input fed before a frame is visible in that frame, and down
 * and up edges last for one frame, so the order of feeding and running decides the result.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/backends/backends.h"
#include "engine/scene/game_object.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

struct PointerFrame {
  bool Down;
  bool Held;
  bool Up;
  bool SpaceDown;
  friend bool operator==(const PointerFrame&, const PointerFrame&) = default;
};

// GoogleTest picks this up for its failure messages, which would otherwise show a frame as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const PointerFrame& f) {
  return out << "{down " << f.Down << " held " << f.Held << " up " << f.Up << " space " << f.SpaceDown << "}";
}

// What a component sees of the pointer in each Update.
class PointerWatcher : public Component {
 public:
  std::vector<PointerFrame> Frames;

 protected:
  void Update() override {
    Frames.push_back({Input::GetPrimaryPointerDown(), Input::GetPrimaryPointer(), Input::GetPrimaryPointerUp(),
                      Input::GetKeyDown(Key::Space)});
  }
};

class InputTest : public EngineFixture {
 protected:
  void SetUp() override {
    Backends::InstallHeadless(StartApplication());
    // Made before any test runs a frame, so the first record belongs to the first frame of the
    // test.
    _watcher = GameObject::Create("Watcher")->AddComponent<PointerWatcher>();
  }

  PointerWatcher* _watcher = nullptr;
};

TEST_F(InputTest, EdgesLastOnlyTheFrameThePointerWentDownOrUp) {
  Input::SetPointerPosition({120, 300});
  Input::PressPointer();
  // Two frames per state show the edge and what follows it: Down then just Held after the press,
  // Up then nothing after the release. In the Up frame Held is already false.
  App().RunFrames(2);
  Input::ReleasePointer();
  App().RunFrames(2);
  EXPECT_EQ(_watcher->Frames, (std::vector<PointerFrame>{{true, true, false, false},
                                                         {false, true, false, false},
                                                         {false, false, true, false},
                                                         {false, false, false, false}}));
  EXPECT_EQ(Input::GetPointerPosition(), Vector2(120, 300));
}

TEST_F(InputTest, PressingTwiceBeforeReleaseIsOneDown) {
  Input::PressPointer();
  App().RunFrame();
  Input::PressPointer();
  App().RunFrame();
  EXPECT_FALSE(_watcher->Frames.back().Down);
  EXPECT_TRUE(_watcher->Frames.back().Held);
}

TEST_F(InputTest, SpaceTapsThePointerWhereItIs) {
  Input::SetPointerPosition({40, 50});
  Input::PressKey(Key::Space);
  App().RunFrame();
  Input::ReleaseKey(Key::Space);
  App().RunFrame();
  // The space key raises its own edge and the pointer's in the same frame. Its release shows as a
  // pointer up, and the position stays at (40, 50).
  EXPECT_EQ(_watcher->Frames, (std::vector<PointerFrame>{{true, true, false, true}, {false, false, true, false}}));
  EXPECT_EQ(Input::GetPointerPosition(), Vector2(40, 50));
}

TEST_F(InputTest, ScrollIsPerFrame) {
  Input::AddScroll({0, 1});
  Input::AddScroll({0, 2});
  // Scroll adds up within a frame, 1 + 2 = 3, and can be read at once; running the frame clears
  // it.
  EXPECT_EQ(Input::GetScrollDelta(), Vector2(0, 3));
  App().RunFrame();
  EXPECT_EQ(Input::GetScrollDelta(), Vector2(0, 0));
}

}  // namespace
}  // namespace Engine::Testing
