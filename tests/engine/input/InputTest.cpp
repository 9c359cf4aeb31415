// Input latching: what the device receives between frames is seen by exactly one frame.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {

using Engine::Input;
using Engine::KeyCode;
using Engine::TouchPhase;
using Engine::Vector2;

// Feeds an input device by hand and checks what the queries answer after each step of the world.
// Device calls only gather events, and RunFrames(1) turns them into that frame's down, held, up,
// touch and text answers, so the tests alternate between the two. The fixture's members must keep
// their order, since input is taken from world and device from input.
class InputTest : public ::testing::Test {
 protected:
  Engine::World world;
  Input& input = Input::Of(world);
  Engine::InputDevice& device = input.device();
};

TEST_F(InputTest, PressIsSeenInOneFrameOnlyAndHeldUntilRelease) {
  device.SetPointer({10, 20}, true);
  EXPECT_FALSE(input.GetMouseButton(0)) << "nothing changes before the frame boundary";

  world.RunFrames(1);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.mousePosition(), Vector2(10, 20));
  EXPECT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

  world.RunFrames(1);
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  // The pointer has not moved since the last frame, so the same touch goes from Began to
  // Stationary.
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

  device.SetPointer({13, 24}, true);
  world.RunFrames(1);
  // The delta is taken from frame to frame: (13, 24) minus (10, 20) is (3, 4).
  EXPECT_EQ(input.mouseDelta(), Vector2(3, 4));
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);

  device.SetPointer({13, 24}, false);
  world.RunFrames(1);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_EQ(input.touchCount(), 1) << "a lifting touch is still counted in its last frame";
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);

  // Without a new event, the next step alone clears the up edge and drops the ended touch.
  world.RunFrames(1);
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, TapBetweenTwoFramesIsNotLost) {
  device.SetPointer({5, 5}, true);
  device.SetPointer({5, 5}, false);
  world.RunFrames(1);
  // Both edges are reported in the same frame although the button is up by then, so code that
  // looks only at the held state would miss the tap.
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButtonHeldLastFrame(0)) << "the press came first";

  // Held, then lifted and put down again before the next frame: the release came first.
  device.SetPointer({5, 5}, true);
  world.RunFrames(1);
  device.SetPointer({5, 5}, false);
  device.SetPointer({6, 6}, true);
  world.RunFrames(1);
  // Both edges are set here as they were for the tap. The held state and the one from the last
  // frame tell the two apart: both false for a tap, both true for a release followed by a press.
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_TRUE(input.GetMouseButtonHeldLastFrame(0));
  // The new press starts a new touch, so the phase is Began and not Moved, even though the button
  // was also down in the last frame.
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(InputTest, KeysLatchPerFrame) {
  device.PressKey(KeyCode::LeftShift);
  device.PressKey(KeyCode::R);
  world.RunFrames(1);
  EXPECT_TRUE(input.GetKey(KeyCode::LeftShift));
  EXPECT_TRUE(input.GetKeyDown(KeyCode::R));
  EXPECT_TRUE(input.anyKeyDown());
  EXPECT_FALSE(input.GetKeyDown(KeyCode::E));

  device.ReleaseKey(KeyCode::R);
  // Shift gets no event here, so its held state has to carry over while its down edge goes.
  world.RunFrames(1);
  EXPECT_FALSE(input.GetKeyDown(KeyCode::R));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::R));
  EXPECT_TRUE(input.GetKey(KeyCode::LeftShift)) << "still held";
  EXPECT_FALSE(input.GetKeyDown(KeyCode::LeftShift)) << "pressed two frames ago";

  // Frames in which no key is set: the release is gone after one, the held key stays held.
  world.RunFrames(1);
  EXPECT_FALSE(input.GetKeyUp(KeyCode::R));
  EXPECT_TRUE(input.GetKey(KeyCode::LeftShift));
  world.RunFrames(1);
  EXPECT_TRUE(input.GetKey(KeyCode::LeftShift));
  EXPECT_FALSE(input.anyKeyDown());

  // Pressing a held key again does not count as a new press.
  device.PressKey(KeyCode::LeftShift);
  world.RunFrames(1);
  EXPECT_FALSE(input.GetKeyDown(KeyCode::LeftShift));

  // Releasing everything at once still gives each held key its up edge, as a single release would.
  device.ReleaseAll();
  world.RunFrames(1);
  EXPECT_TRUE(input.GetKeyUp(KeyCode::LeftShift));
  EXPECT_FALSE(input.anyKey());
}

TEST_F(InputTest, TypedTextBelongsToOneFrame) {
  device.TypeText("ab");
  device.TypeText("\xC3\xA9");  // e acute
  world.RunFrames(1);
  // Text from several calls within a frame is joined in order, and the two-byte UTF-8 letter
  // arrives whole.
  EXPECT_EQ(input.inputString(), "ab\xC3\xA9");
  world.RunFrames(1);
  EXPECT_EQ(input.inputString(), "");
}

TEST_F(InputTest, OutOfRangeButtonsAndKeysReadAsUp) {
  // Events outside the range must be ignored as well as queries, on both sides of it: 7 and Count
  // above, -1 below.
  device.SetMouseButton(7, true);
  device.PressKey(KeyCode::Count);
  world.RunFrames(1);
  EXPECT_FALSE(input.GetMouseButton(7));
  EXPECT_FALSE(input.GetMouseButton(-1));
  EXPECT_FALSE(input.GetKey(KeyCode::Count));
  // Shows that the ignored key press left no trace in the overall state.
  EXPECT_FALSE(input.anyKey());
}

// Comparing addresses shows that Current gives the very object that Of returned for this world,
// not an equal one.
TEST_F(InputTest, CurrentIsTheCurrentWorldsInput) { EXPECT_EQ(&Input::Current(), &input); }

}  // namespace
