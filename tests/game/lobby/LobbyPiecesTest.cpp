// Small lobby pieces: the podium box's colour blends (on its own material, replacing a blend
// still running) and the background's height fitted to the main camera.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/tournament/lobby/Board.h"
#include "game/tournament/lobby/PodiumBox.h"
#include "game/tournament/lobby/TexureBackground.h"
#include "tests/game/characters/CharacterTestWorld.h"

namespace {

using Engine::Color;
using ZR::Game::Objects::PodiumBox;
using ZR::Game::Objects::TexureBackground;

class LobbyPiecesTest : public CharacterTests::CharacterWorldTest {};

// Interrupts one blend with another and checks the colour on the way and at the end.
TEST_F(LobbyPiecesTest, TheBoxBlendsLinearlyToItsColourOnItsOwnMaterial) {
  auto shared = std::make_shared<Engine::Material>("Podium");
  shared->SetColor(Color::white());
  Engine::GameObject& go = world().CreateGameObject("box");
  auto& renderer = go.AddComponent<Engine::MeshRenderer>();
  renderer.SetSharedMaterial(shared);
  auto& box = go.AddComponent<PodiumBox>();
  box.SetRenderer(&renderer);
  box.SetColors(Color::black(), Color::green());
  RunFrames(1);

  box.SetFall();  // white to black over 0.15 s: halfway after one 0.1 s frame is 2/3 of the way
  RunFrames(1);
  // One 0.1 s frame covers 0.1 / 0.15 = 2/3 of the blend, so red has gone from 1 down to 1/3.
  EXPECT_NEAR(renderer.material()->color().r, 1.0f / 3.0f, 1e-4f);
  box.SetQualified();  // from where the fall blend stopped
  // Two frames are 0.2 s, enough for the blend to end, which is why the colour is compared exactly
  // and not within a tolerance.
  RunFrames(2);
  EXPECT_EQ(renderer.material()->color(), Color::green());
  EXPECT_EQ(shared->color(), Color::white()) << "the template's material is untouched";
}

// The quad is a child of the camera, so its local z of 50 is its distance. Just the height is
// fitted; the width and depth scales must survive.
TEST_F(LobbyPiecesTest, TheBackgroundIsAsTallAsTheViewAtItsDistance) {
  Engine::GameObject& cameraObject = world().CreateGameObject("camera");
  auto& camera = cameraObject.AddComponent<Engine::Camera>();
  camera.SetMainCamera(true);
  camera.SetFieldOfView(60.0f);
  Engine::GameObject& quad = world().CreateGameObject("background", &cameraObject);
  quad.transform().SetLocalPosition({0.0f, 0.0f, 50.0f});
  quad.transform().SetLocalScale({80.0f, 1.0f, 3.0f});
  quad.AddComponent<TexureBackground>();
  RunFrames(1);
  // The view's height is 2 * distance * tan(half the angle): 2 * 50 * tan(30°), about 57.74.
  EXPECT_NEAR(quad.transform().localScale().y, 100.0f * std::tan(30.0f * Engine::Mathf::Deg2Rad),
              1e-3f);
  EXPECT_EQ(quad.transform().localScale().x, 80.0f);
  EXPECT_EQ(quad.transform().localScale().z, 3.0f);
}

// Follows the board from its first appearance through its three states to hiding and reopening.
TEST_F(LobbyPiecesTest, TheBoardPopsUpShowsItsStateInItsColourAndShrinksAwayWhenHidden) {
  using ZR::Game::Objects::Board;
  Engine::GameObject& go = world().CreateGameObject("Board");
  auto& renderer = go.AddComponent<Engine::MeshRenderer>();
  auto& title = world().CreateGameObject("Title", &go).AddComponent<Engine::Text>();
  auto& description = world().CreateGameObject("Description", &go).AddComponent<Engine::Text>();
  auto& board = go.AddComponent<Board>();
  board.SetMainRenderer(&renderer);
  board.SetTexts(&title, &description);
  // The colours go in the order searching, remaining, qualified, as the checks below expect.
  board.SetColors({Color::blue(), Color::red(), Color::green()});
  // Checked before any frame runs: the scale must be zero from the start, or the board would show
  // at full size for a moment.
  EXPECT_EQ(go.transform().localScale(), Engine::Vector3::zero()) << "it pops up from nothing";
  RunFrames(3);
  EXPECT_EQ(go.transform().localScale(), Engine::Vector3::one());

  const int max = ZR::Game::Data::GameConfig::Instance()->Settings.Lobby.CharacterCount.Max;
  // No frame runs between SetState and the checks, so caption and colour have to change within the
  // call.
  board.SetState(Board::eState::Searh);
  EXPECT_EQ(title.text(), "Players ready");
  EXPECT_EQ(description.text(), "0/" + std::to_string(max)) << "no roster yet";
  EXPECT_EQ(renderer.material()->color(), Color::blue());
  board.SetState(Board::eState::Remain);
  EXPECT_EQ(title.text(), "Remain!");
  EXPECT_EQ(renderer.material()->color(), Color::red());
  board.SetState(Board::eState::Qualified);
  EXPECT_EQ(title.text(), "Qualified!");
  EXPECT_EQ(renderer.material()->color(), Color::green());

  board.Hide();
  // Hiding takes time: after one frame the board is still active and shrinking, and after four it
  // must be off.
  RunFrames(1);
  EXPECT_TRUE(go.activeSelf());
  RunFrames(3);
  EXPECT_FALSE(go.activeSelf()) << "switched off once shrunk";
  go.SetActive(true);  // shown again: pops up anew
  EXPECT_EQ(go.transform().localScale(), Engine::Vector3::zero());
}

}  // namespace
