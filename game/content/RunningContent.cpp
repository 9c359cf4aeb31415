// The race's object trees, with primitive shapes standing in for the art, and its camera framing.
#include "game/content/RunningContent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/CharacterBase.h"
#include "game/minigames/running/MiniGameRunning.h"

namespace ZR::Game::Content {

namespace {

// Each call makes a new Material, so changing one shape's material, as Step does when it swaps the
// sign's shader, leaves the other shapes alone. The scale goes onto the object itself and would be
// inherited by its children, so shapes belong on leaf objects and never on a node that holds other
// parts.
Engine::MeshRenderer& Shape(Engine::GameObject& i_Object, Engine::PrimitiveType i_Primitive,
                            const std::string& i_Material, Engine::Vector3 i_Scale) {
  auto& renderer = i_Object.AddComponent<Engine::MeshRenderer>();
  renderer.SetPrimitive(i_Primitive);
  renderer.SetSharedMaterial(std::make_shared<Engine::Material>(i_Material));
  i_Object.transform().SetLocalScale(i_Scale);
  return renderer;
}

// The object is created in the parent's own world, already parented, and only then positioned, so
// the position counts from the parent's origin and not from the world's.
Engine::GameObject& Child(Engine::GameObject& i_Parent, std::string i_Name,
                          Engine::Vector3 i_LocalPosition = Engine::Vector3::zero()) {
  Engine::GameObject& child = i_Parent.world().CreateGameObject(std::move(i_Name), &i_Parent);
  child.transform().SetLocalPosition(i_LocalPosition);
  return child;
}

}  // namespace

RunningTemplateData RunningContent::LoadTemplateData(const Engine::Assets& i_Assets) {
  return i_Assets.Load<RunningTemplateData>(kAssetPath);
}

// The track template is made up front and captured by value together with the runners' templates,
// so the returned prefab does not depend on i_Data staying alive.
Engine::Prefab RunningContent::MiniGame(const RunningTemplateData& i_Data, Engine::Prefab i_Player,
                                        Engine::Prefab i_Enemy) {
  Engine::Prefab road = Road(i_Data);
  return Engine::Prefab("MiniGameRunning", [road, i_Player, i_Enemy](Engine::GameObject& root) {
    // The list goes enemy, player, road, while the parameters come player first. The templates
    // share one type, so a swapped pair would still compile and the runners would trade places.
    root.AddComponent<MiniGames::MiniGameRunning>().SetPrefabs({i_Enemy, i_Player, road});
  });
}

Engine::Prefab RunningContent::Road(const RunningTemplateData& i_Data) {
  Engine::Prefab step = Step(i_Data);
  // Copied because the builder below keeps it and may run after i_Data is gone.
  const RunningRoadData data = i_Data.Road;
  return Engine::Prefab("Road", [step, data](Engine::GameObject& root) {
    auto& road = root.AddComponent<MiniGames::Road>();
    // The ground spans from behind the start to the end of the track, so its middle lies at half
    // the difference of the two lengths. With a spacing of 1.6, 14 steps ahead and 2 behind, ahead
    // is 22.4 and behind 3.2: the length is 25.6 and the middle sits at z = 9.6, which covers -3.2
    // to 22.4.
    const float ahead = data.m_StepsDeltaPosition * data.GroundLengthInSteps;
    const float behind = data.m_StepsDeltaPosition * data.GroundBehindInSteps;
    const float length = ahead + behind;
    Engine::GameObject& ground = Child(root, "Ground", {0.0f, -0.1f, (ahead - behind) * 0.5f});
    road.SetMainRenderer(
        &Shape(ground, Engine::PrimitiveType::Box, "Ground", {data.GroundWidth, 0.1f, length}));
    // Stones get a holder beside the ground, not under it, because the ground's scale of width and
    // length would stretch them.
    road.SetStepsParent(&Child(root, "Steps").transform());
    road.SetStepsDeltaPosition(data.m_StepsDeltaPosition);
    road.SetRandomPositionYData(data.m_RandomPositionYData);
    road.SetFinishData(data.m_FinishData);
    road.SetPrefabs({step});
  });
}

Engine::Prefab RunningContent::Step(const RunningTemplateData& i_Data) {
  const RunningStepData data = i_Data.Step;
  return Engine::Prefab("Step", [data](Engine::GameObject& root) {
    auto& step = root.AddComponent<MiniGames::Step>();

    MiniGames::Step::GroundData ground;
    // Both looks of the stone share this unscaled body, so moving or scaling the body carries them
    // together. The finish look is the larger one, 1.3 wide against 0.9, and both renderers are
    // handed to the Step component.
    Engine::GameObject& body = Child(root, "Ground");
    ground.Root = &body;
    ground.Renderer =
        &Shape(Child(body, "Stone"), Engine::PrimitiveType::Cylinder, "Stone", {0.9f, 0.12f, 0.9f});
    ground.RendererFinish = &Shape(Child(body, "StoneFinish"), Engine::PrimitiveType::Box,
                                   "StoneFinish", {1.3f, 0.16f, 1.3f});
    ground.ShowAnimation = data.Animations.GroundShow;
    step.SetGroundData(ground);

    MiniGames::Step::GestureData sign;
    Engine::GameObject& signRoot = Child(root, "Sign", {0.0f, data.SignHeight, 0.0f});
    signRoot.transform().SetLocalEulerAngles({data.SignTilt, 0.0f, 0.0f});
    // This node sits between the tilted sign root and the scaled picture. An animation can change
    // its transform without overwriting the lean above it or the picture's size below it.
    Engine::GameObject& showHide = Child(signRoot, "ShowHide");
    sign.Root = &signRoot;
    sign.ShowHideRoot = &showHide.transform();
    sign.Renderer = &Shape(Child(showHide, "Picture"), Engine::PrimitiveType::Quad, "GestureSign",
                           {data.SignSize, data.SignSize, 1.0f});
    // A sign is read, not lit: its ink stays dark and its paper white whatever the sun does.
    sign.Renderer->sharedMaterial()->SetShader("Unlit/Texture");
    // The quad is turned by 90 degrees about x to lie flat, and raised by 0.05 over the stone's
    // origin. It starts inactive, as do the activation effect and the victory particles, so a new
    // stone shows none of them.
    Engine::GameObject& mask = Child(root, "TutorialMask", {0.0f, 0.05f, 0.0f});
    Shape(mask, Engine::PrimitiveType::Quad, "TutorialMask", {1.4f, 1.4f, 1.0f});
    mask.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    mask.SetActive(false);
    sign.TutorialMask = &mask;
    Engine::GameObject& effect = Child(root, "ActivateEffect", {0.0f, 0.1f, 0.0f});
    Shape(effect, Engine::PrimitiveType::Sphere, "ActivateEffect", {0.3f, 0.3f, 0.3f});
    effect.SetActive(false);
    sign.ActivateEffect = &effect;
    sign.ShowAnimation = data.Animations.SignShow;
    sign.HideAnimation = data.Animations.SignHide;
    step.SetGestureData(sign);

    // The foot points mirror each other about the stone's middle, left on negative x: an offset of
    // 0.2 puts them at -0.2 and 0.2, 0.4 apart.
    step.SetFeet(&Child(root, "LeftFoot", {-data.FootOffset, 0.1f, 0.0f}).transform(),
                 &Child(root, "RightFoot", {data.FootOffset, 0.1f, 0.0f}).transform());
    Engine::GameObject& particles = Child(root, "VictoryParticles", {0.0f, 0.5f, 0.0f});
    particles.SetActive(false);
    step.SetVictoryParticles(&particles);
  });
}

// The feet are handled separately, so a skin that has only one still gets the jump on that one,
// and a skin with none is left as it is.
void RunningContent::ApplyFootJump(Characters::SkinBase& i_Skin,
                                   const RunningTemplateData& i_Data) {
  if (Characters::CharacterFoot* left = i_Skin.LeftFoot())
    left->SetMoveAnimationData(i_Data.FootJump);
  if (Characters::CharacterFoot* right = i_Skin.RightFoot()) {
    right->SetMoveAnimationData(i_Data.FootJump);
  }
}

std::shared_ptr<const MiniGameContent> RunningContent::Load(const Engine::Assets& i_Assets) {
  return std::make_shared<const RunningContent>(LoadTemplateData(i_Assets));
}

Engine::Prefab RunningContent::MiniGame(const ContestantTemplates& i_Contestants) const {
  return MiniGame(m_Data, i_Contestants.Player, i_Contestants.Enemy);
}

void RunningContent::TweakSkin(Characters::SkinBase& i_Skin) const {
  ApplyFootJump(i_Skin, m_Data);
}

// Gives no shot until the mini-game has a player's road with a character on it; SceneCamera then
// stays with the lobby framing. Otherwise the shot is worked out from where the runner's body is
// at the moment of the call, so it has to be asked for again each frame.
std::optional<CameraShot> RunningContent::Framing(const Engine::GameObject& i_MiniGame) const {
  const auto* race = i_MiniGame.GetComponent<MiniGames::MiniGameRunning>();
  const MiniGames::Road* road = race != nullptr ? race->PlayerRoad() : nullptr;
  if (road == nullptr || road->Character() == nullptr) return std::nullopt;
  const RunningFraming& framing = m_Data.Camera;
  Engine::Vector3 ahead = road->transform().forward();
  // Flattened so that the follow and look-ahead distances are measured along the ground even on a
  // sloping road. A road pointing straight up or down leaves a zero vector, which has no direction
  // to normalize, so the world's forward steps in.
  ahead.y = 0.0f;
  ahead = ahead.sqrMagnitude() > 0.0f ? ahead.normalized() : Engine::Vector3::forward();
  // The body glides from stone to stone while the character's root stays at the start.
  const Characters::SkinBase* skin = road->Character()->Skin();
  const Engine::Animator* animator = skin != nullptr ? skin->Animator() : nullptr;
  const Engine::Transform& body = animator != nullptr ? animator->transform()
                                  : skin != nullptr   ? skin->transform()
                                                      : road->Character()->transform();
  const Engine::Vector3 runner = body.position();
  // The order of the operands decides the side: forward (0, 0, 1) crossed with up (0, 1, 0) gives
  // (-1, 0, 0), the runner's left. Swapped, the camera would shift to the right.
  const Engine::Vector3 left = Engine::Vector3::Cross(ahead, Engine::Vector3::up());
  const Engine::Vector3 aside = left * framing.SideShift;
  CameraShot shot;
  // With the runner at the origin facing +z and the default framing, the eye lands at (-1.5, 8,
  // -7.4) and the aim at (-1.5, 0, 4). Both carry the same sideways shift, so the view stays
  // parallel to the track instead of turning across it.
  shot.Position = runner - ahead * framing.FollowDistance +
                  Engine::Vector3::up() * framing.FollowHeight + aside;
  shot.Target = runner + ahead * framing.LookAhead + aside;
  shot.FieldOfView = framing.FieldOfView;
  shot.FollowSharpness = framing.FollowSharpness;
  return shot;
}

void DescribeRecord(Engine::RecordSchema<RunningRoadData>& r) {
  // The spacing also scales the ground's length, so a zero would both stack the stones and shrink
  // the ground to nothing.
  r.Field("m_StepsDeltaPosition", &RunningRoadData::m_StepsDeltaPosition).Min(0.01f);
  r.Field("m_RandomPositionYData", &RunningRoadData::m_RandomPositionYData)
      .Check(
          [](const MiniGames::Road::RandomPositionYData& d) {
            return d.Chance.Chance >= 0.0f && d.Chance.Chance <= 1.0f &&
                   d.Position.Min <= d.Position.Max;
          },
          "Chance.Chance must be between 0 and 1 and Position.Min not above Position.Max");
  r.Field("m_FinishData", &RunningRoadData::m_FinishData);
  r.Field("GroundWidth", &RunningRoadData::GroundWidth).Min(0.0f);
  r.Field("GroundLengthInSteps", &RunningRoadData::GroundLengthInSteps).Min(0.0f);
  r.Field("GroundBehindInSteps", &RunningRoadData::GroundBehindInSteps).Min(0.0f);
}

void DescribeRecord(Engine::RecordSchema<RunningStepData>& r) {
  r.Field("Animations", &RunningStepData::Animations);
  r.Field("FootOffset", &RunningStepData::FootOffset).Min(0.0f);
  r.Field("SignHeight", &RunningStepData::SignHeight);
  r.Field("SignSize", &RunningStepData::SignSize).Min(0.01f);
  r.Field("SignTilt", &RunningStepData::SignTilt).Range(-90.0f, 90.0f);
}

void DescribeRecord(Engine::RecordSchema<RunningFraming>& r) {
  r.Field("FollowDistance", &RunningFraming::FollowDistance);
  r.Field("FollowHeight", &RunningFraming::FollowHeight);
  r.Field("LookAhead", &RunningFraming::LookAhead);
  r.Field("SideShift", &RunningFraming::SideShift);
  r.Field("FieldOfView", &RunningFraming::FieldOfView)
      .Check([](float fov) { return fov == 0.0f || (fov >= 10.0f && fov <= 120.0f); },
             "the field of view is 0 (the camera's own) or 10 to 120 degrees");
  // A negative value would make SceneCamera's easing share negative and push the camera away from
  // its goal. Zero is accepted and makes the share 0, so the camera stays where the cut placed it.
  r.Field("FollowSharpness", &RunningFraming::FollowSharpness).Min(0.0f);
}

void DescribeRecord(Engine::RecordSchema<RunningTemplateData>& r) {
  r.Field("Road", &RunningTemplateData::Road);
  r.Field("Step", &RunningTemplateData::Step);
  r.Field("FootJump", &RunningTemplateData::FootJump);
  r.Field("CameraPoses", &RunningTemplateData::CameraPoses);
  r.Field("Camera", &RunningTemplateData::Camera);
  r.Field("RouletteIcon", &RunningTemplateData::RouletteIcon);
}

}  // namespace ZR::Game::Content
