// Podiums and the lobby: the skin created and settled before any action, actions deferred until
// then and dropped on an inactive podium, no dance for an eliminated contestant, the fall (colour,
// drop, limp body, fall animation), the qualified celebration, and the lobby's placement of
// podiums on the grid with its announcements.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "game/tournament/lobby/Lobby.h"
#include "tests/game/lobby/LobbyTestScene.h"

namespace {

using Engine::Puppet;
using LobbyTests::Lobby;
using LobbyTests::LobbyPodium;
using ZR::Game::Data::LobbyCharacterData;
using ZR::Game::Data::LobbyCharacterPtr;

// Podiums are built from the shipped lobby data, and expected colours, times and indexes are read
// from that same data, so a change of settings does not break the tests.
class LobbyPodiumTest : public CharacterTests::CharacterWorldTest {
 protected:
  void SetUp() override {
    CharacterWorldTest::SetUp();
    LobbyTests::RegisterShippedSkins();
    data = LobbyTests::ShippedLobbyData();
  }
  // Returns a podium that has its skin but is not settled yet. Tests that check an action's
  // immediate effect must run a few frames first, or the action is still waiting.
  LobbyPodium& Podium(const LobbyCharacterPtr& c) {
    Engine::GameObject& go = world().Instantiate(LobbyTests::PodiumPrefab(data));
    LobbyPodium& podium = *go.GetComponent<LobbyPodium>();
    podium.Init(c);
    return podium;
  }
  static LobbyCharacterPtr Contestant(const std::string& skin) {
    return std::make_shared<LobbyCharacterData>(skin, "Bot", false);
  }
  // Needs a podium whose skin exists, as nothing is checked for null.
  static Engine::Animator& AnimatorOf(LobbyPodium& p) { return *p.Skin()->Animator(); }
  // In the state or blending into it.
  static bool InState(const Engine::Animator& a, const std::string& name) {
    return a.GetCurrentAnimatorStateInfo(0).IsName(name) ||
           a.GetNextAnimatorStateInfo(0).IsName(name);
  }
  // Compares with a tolerance because blended colours may carry rounding errors.
  static void ExpectColor(Engine::Color actual, Engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
  }
  static Engine::Color BoxColor(LobbyPodium& p) {
    auto* box = p.gameObject().GetComponentInChildren<LobbyTests::PodiumBox>(true);
    return box->gameObject().GetComponent<Engine::MeshRenderer>()->material()->color();
  }

  LobbyTests::LobbySceneData data;
};

// Follows the settling frame by frame: the skin is there at once, the ragdoll is off after the
// first frame, the podium is ready after the second, and the waiting idle shows after the third.
TEST_F(LobbyPodiumTest, TheSkinIsCreatedNamedAndSettledBeforeActionsRun) {
  LobbyPodium& podium = Podium(Contestant("Teal"));
  ASSERT_NE(podium.Skin(), nullptr) << "created at once";
  EXPECT_EQ(podium.Skin()->gameObject().name(), "Teal");
  EXPECT_EQ(CharacterTests::ShownLook(podium.Skin()), "Teal");
  EXPECT_FALSE(podium.WasInit());
  podium.StartIdle();  // asked before the skin settled: waits
  EXPECT_FALSE(AnimatorOf(podium).IsTriggerSet("LobbyIdle"));
  RunFrames(1);
  EXPECT_EQ(podium.Skin()->Puppet()->mode(), Puppet::Mode::Disabled) << "the ragdoll is off";
  EXPECT_FALSE(podium.WasInit());
  RunFrames(1);
  EXPECT_TRUE(podium.WasInit());
  EXPECT_EQ(podium.Skin()->Character(), nullptr) << "nobody wears a podium's skin";
  RunFrames(1);
  // Which idle plays is the podium's choice, so the test reads the index back from the animator:
  // an index of 2 must go with the state LobbyIdle2 and be in the shipped list.
  const int index = AnimatorOf(podium).GetInteger("LobbyIdleIndex");
  EXPECT_TRUE(InState(AnimatorOf(podium), "LobbyIdle" + std::to_string(index)));
  EXPECT_NE(std::find(data.Podium.IdleIndexes.begin(), data.Podium.IdleIndexes.end(), index),
            data.Podium.IdleIndexes.end());
  // An unknown look wears the catalogue's first template with its first look.
  LobbyPodium& stranger = Podium(Contestant("Nobody"));
  EXPECT_EQ(CharacterTests::ShownLook(stranger.Skin()), "Hero");
}

TEST_F(LobbyPodiumTest, AnEliminatedContestantDoesNotDanceAndAnInactivePodiumDropsActions) {
  const LobbyCharacterPtr out = Contestant("Lime");
  LobbyPodium& podium = Podium(out);
  RunFrames(3);
  // The podium shares this record, so setting the flag is enough to take the contestant out; no
  // call to the podium is needed.
  out->IsInGame = false;
  podium.StartDance();
  EXPECT_FALSE(AnimatorOf(podium).IsTriggerSet("LobbyDance"));
  // The same podium dances once the flag is back, which shows that the flag held it back and not
  // an unfinished setup.
  out->IsInGame = true;
  podium.StartDance();
  EXPECT_TRUE(AnimatorOf(podium).IsTriggerSet("LobbyDance"));

  // Asked to dance while still settling, then eliminated before it settles: still no dance.
  const LobbyCharacterPtr late = Contestant("Rose");
  LobbyPodium& settling = Podium(late);
  settling.StartDance();
  // Cleared between the request and its execution: the flag has to be tested when the deferred
  // action runs, not just when it is asked for.
  late->IsInGame = false;
  RunFrames(4);
  EXPECT_FALSE(AnimatorOf(settling).IsTriggerSet("LobbyDance"));
  // After four frames a trigger may already have been used up by a transition, so the state being
  // blended into is checked as well.
  EXPECT_FALSE(AnimatorOf(settling).GetNextAnimatorStateInfo(0).name.starts_with("LobbyDance"));

  LobbyPodium& asleep = Podium(Contestant("Azure"));
  asleep.gameObject().SetActive(false);
  asleep.StartIdle();
  asleep.gameObject().SetActive(true);
  RunFrames(4);
  EXPECT_FALSE(AnimatorOf(asleep).IsTriggerSet("LobbyIdle")) << "dropped, not deferred";
}

// Checks what StartFall does at once (ragdoll, animation trigger) and, after the drop, what takes
// time (height and colour).
TEST_F(LobbyPodiumTest, AFallingPodiumTurnsGreyDropsAndLetsTheBodyGo) {
  LobbyPodium& podium = Podium(Contestant("Snow"));
  RunFrames(4);
  // Read after settling and before the fall, because FallData.Position is an offset from the
  // starting height and not a world height.
  const float top = podium.transform().position().y;
  podium.StartFall();
  EXPECT_EQ(podium.Skin()->Puppet()->mode(), Puppet::Mode::Active);
  EXPECT_EQ(podium.Skin()->Puppet()->GetMuscle(0).props.pinWeight, 0.0f) << "the fall profile";
  EXPECT_TRUE(AnimatorOf(podium).IsTriggerSet("LobbyFall"));
  // A frame is 0.1 s, so Time * 10 frames last the whole drop and two more leave room for
  // rounding: a drop of 1 s would take 12 frames.
  RunFrames(static_cast<int>(data.Podium.FallData.Time * 10.0f) + 2);
  EXPECT_NEAR(podium.transform().position().y, top + data.Podium.FallData.Position, 1e-3f);
  ExpectColor(BoxColor(podium), data.Podium.FallColor);

  // Qualified: confetti, the qualified colour, a dance.
  LobbyPodium& winner = Podium(Contestant("Cocoa"));
  RunFrames(4);
  winner.StartQuafiled();
  EXPECT_TRUE(winner.gameObject().FindChild("Confetti")->activeSelf());
  EXPECT_TRUE(AnimatorOf(winner).IsTriggerSet("LobbyDance"));
  RunFrames(3);
  ExpectColor(BoxColor(winner), data.Podium.QualifiedColor);
}

// Once the drop is over a fallen podium switches itself off unless the main camera can still see
// it or its body: with no camera, from the lobby's camera above (everything has sunk beneath the
// floor's level), and not from a camera level with the end of the drop looking straight at it.
TEST_F(LobbyPodiumTest, AFallenPodiumSwitchesOffOnceNobodyCanSeeIt) {
  // One camera setup and whether the podium must be off after the drop; position and target matter
  // only when there is a camera.
  struct Case {
    const char* camera;
    bool hasCamera;
    Engine::Vector3 position;
    Engine::Vector3 target;
    bool offAfterTheDrop;
  };
  // Used as the third camera's height too, which puts it level with the point where the podium
  // comes to rest.
  const float drop = data.Podium.FallData.Position;
  for (const Case& c : {Case{"none", false, {}, {}, true},
                        Case{"the lobby's, above", true, {0, 9, 11}, {0, 0, -4}, true},
                        Case{"level with the drop", true, {0, drop, 12}, {0, drop, 0}, false}}) {
    Engine::Camera* camera = nullptr;
    if (c.hasCamera) {
      camera = &world().CreateGameObject("Camera").AddComponent<Engine::Camera>();
      camera->SetMainCamera(true);
      camera->transform().SetPosition(c.position);
      // The position has to be set first, since the direction to the target is worked out from it.
      camera->transform().LookAt(c.target);
    }
    LobbyPodium& podium = Podium(Contestant("Snow"));
    RunFrames(4);
    podium.StartFall();
    // Stops one frame short of the drop's end, where the podium must still be active in every
    // case; the three frames after it go two past the end. A drop of 1 s would be checked at
    // frames 9 and 12.
    RunFrames(static_cast<int>(data.Podium.FallData.Time * 10.0f) - 1);
    EXPECT_TRUE(podium.gameObject().activeSelf()) << c.camera << ": still dropping";
    RunFrames(3);
    EXPECT_EQ(podium.gameObject().activeSelf(), !c.offAfterTheDrop) << c.camera;
    // Removed at once, so that the next case starts without this main camera or podium.
    if (camera != nullptr) world().DestroyImmediate(&camera->gameObject());
    world().DestroyImmediate(&podium.gameObject());
  }
}

// Fills one lobby with nine contestants, then uses a second lobby for the kept slot, and returns
// to the first for the fall and the celebration.
TEST_F(LobbyPodiumTest, TheLobbyPlacesPodiumsOnTheGridAndAnnouncesArrivalsAndFalls) {
  Engine::GameObject& root = world().Instantiate(LobbyTests::LobbyPrefab(data));
  Lobby& lobby = *root.GetComponent<Lobby>();
  int arrivals = 0, falls = 0;
  // These listeners belong to the class and not to one lobby, so an arrival in the second lobby
  // counts as well; the total of nine is therefore checked before that lobby is used.
  auto a = Lobby::AddCharacterListeners.Subscribe([&] { ++arrivals; });
  auto f = Lobby::StartFallListeners.Subscribe([&] { ++falls; });
  auto player = std::make_shared<LobbyCharacterData>("Hero", "Me", true);
  // The player is added first and gets the fixed slot; the other eight have to go around it.
  lobby.AddIdleCharcter(player);
  std::vector<LobbyCharacterPtr> others;
  for (int i = 0; i < 8; ++i) {
    others.push_back(Contestant("Lime"));
    lobby.AddDanceCharcter(others.back());
  }
  EXPECT_EQ(arrivals, 9);
  EXPECT_EQ(player->Position, data.PositionData.PlayerPositionStatic);
  std::set<int> firstRow;
  // With the player's slot taken, six of the seven columns are left: the first six others must
  // have six different ones, and the seventh goes to the next row.
  for (int i = 0; i < 6; ++i) firstRow.insert(others[static_cast<size_t>(i)]->Position.x);
  EXPECT_EQ(firstRow.size(), 6u);
  EXPECT_EQ(firstRow.count(data.PositionData.PlayerPositionStatic.x), 0u);
  EXPECT_EQ(others[6]->Position.y, 1) << "the eighth contestant starts the second row";
  // Columns 0 and 6 stand at x = -7 and +7; rows recede.
  int ends = 0;
  for (const LobbyPodium* podium : lobby.LobbyPodiums()) {
    const auto slot = podium->LobbyCharacterData()->Position;
    const auto at = podium->transform().position();
    if (slot.x == 0 || slot.x == 6) {
      EXPECT_FLOAT_EQ(at.x, slot.x == 0 ? -7.0f : 7.0f);
      ++ends;
    }
    // Row 0 stands at z = 0 and row 1 at one DeltaPositionZ behind it.
    EXPECT_FLOAT_EQ(at.z, -data.PositionData.DeltaPositionZ * static_cast<float>(slot.y));
  }
  // A full first row occupies both end columns, so fewer than two would mean the x check above was
  // skipped.
  EXPECT_GE(ends, 2);
  ASSERT_NE(root.FindChild("CameraPoint"), nullptr);
  EXPECT_EQ(lobby.CameraFollowPosition(), root.FindChild("CameraPoint")->transform().position());

  // A contestant who already has a slot keeps it on a new lobby.
  const auto slot = others[3]->Position;
  Engine::GameObject& next = world().Instantiate(LobbyTests::LobbyPrefab(data));
  // The new lobby's grid is empty, so the contestant could have been given another slot there; its
  // stored one has to win.
  next.GetComponent<Lobby>()->AddIdleCharcter(others[3]);
  EXPECT_EQ(others[3]->Position, slot);

  // Lets the skins settle, because the triggers below are read without running another frame.
  RunFrames(3);
  lobby.StartFall(others[2]);
  EXPECT_EQ(falls, 1);
  // The test takes the contestant out itself before the celebration, leaving eight of the nine to
  // cheer.
  others[2]->IsInGame = false;
  lobby.StartLobbyWinner();
  EXPECT_TRUE(root.FindChild("WinnerEffect")->activeSelf());
  int cheering = 0;
  for (LobbyPodium* podium : lobby.LobbyPodiums()) {
    // The check yields 0 or 1, so the sum is the number of podiums with the trigger set.
    cheering += AnimatorOf(*podium).IsTriggerSet("LobbyVictory");
  }
  EXPECT_EQ(cheering, 8) << "everyone still in, not the fallen one";
}

// Guards the link between data and controller: state names are built from a prefix and an index,
// so every index added to the shipped lists needs a state of that name on layer 0.
TEST_F(LobbyPodiumTest, EveryShippedAnimationVariantHasItsState) {
  const auto& controller = *CharacterTests::CharacterController();
  Engine::GameObject& go = world().CreateGameObject("probe");
  auto& animator = go.AddComponent<Engine::Animator>();
  animator.SetController(CharacterTests::CharacterController());
  (void)controller;
  for (int i : data.Podium.IdleIndexes) {
    EXPECT_TRUE(animator.HasState(0, "LobbyIdle" + std::to_string(i))) << i;
  }
  for (int i : data.Podium.DanceIndexes) {
    EXPECT_TRUE(animator.HasState(0, "LobbyDance" + std::to_string(i))) << i;
  }
}

}  // namespace
