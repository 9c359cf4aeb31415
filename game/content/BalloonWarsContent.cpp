// The balloon war's object trees, with primitive shapes and screen labels standing in for the art,
// its camera shots and its commentary.
#include "game/content/BalloonWarsContent.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetLimits.h"
#include "engine/assets/EaseNames.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterBase.h"
#include "game/core/GameConfig.h"
#include "game/minigames/balloonwars/Balloon.h"
#include "game/minigames/balloonwars/BalloonCharacter.h"
#include "game/minigames/balloonwars/BalloonPrize.h"
#include "game/minigames/balloonwars/BalloonRope.h"
#include "game/minigames/balloonwars/BalloonWarBullet.h"
#include "game/minigames/balloonwars/MiniGameBalloonWars.h"
#include "game/minigames/balloonwars/WorldLabel.h"
#include "game/minigames/shared/GestureSign.h"
#include "game/minigames/shared/Pistol.h"

namespace ZR::Game::Content {

namespace {

using Engine::AssetLimits::kLargestFontSize;

}  // namespace

// The spawn offset also sets the width of the ground in MiniGame: eight times the offset, but at
// least 8. An offset of 1.5 gives a strip 12 wide, and an offset of 1 or less gives 8.
void DescribeRecord(Engine::RecordSchema<BalloonWarsRowData>& r) {
  r.Field("Position", &BalloonWarsRowData::Position);
  r.Field("m_SpawnOffset", &BalloonWarsRowData::m_SpawnOffset).Min(0.1f);
}

// The delay has a lower bound above zero as well as an upper one, so a data file cannot ask for
// prizes without a wait between them. The spawn height has no bound because a row may stand at any
// height.
void DescribeRecord(Engine::RecordSchema<BalloonWarsSpawnData>& r) {
  r.Field("DelayToSpawn", &BalloonWarsSpawnData::DelayToSpawn)
      .Range(0.05f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("m_Offset", &BalloonWarsSpawnData::m_Offset).Min(0.1f);
  r.Field("m_SpawnPositionY", &BalloonWarsSpawnData::m_SpawnPositionY);
}

void DescribeRecord(Engine::RecordSchema<BalloonWarsIntroData>& r) {
  r.Field("Text", &BalloonWarsIntroData::Text);
  r.Field("FontSize", &BalloonWarsIntroData::FontSize).Range(1, kLargestFontSize);
  r.Field("Color", &BalloonWarsIntroData::Color);
  r.Field("DelayToHide", &BalloonWarsIntroData::DelayToHide)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("TimeToHide", &BalloonWarsIntroData::TimeToHide)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("EaseToHide", &BalloonWarsIntroData::EaseToHide);
}

// LabelHeight is measured from the character's own root, because BalloonCharacter uses it as the
// local height of the label's anchor. The font size also decides the label's box, see
// FollowingLabel.
void DescribeRecord(Engine::RecordSchema<BalloonWarsCharacterData>& r) {
  r.Field("First", &BalloonWarsCharacterData::First);
  r.Field("Other", &BalloonWarsCharacterData::Other);
  r.Field("LabelHeight", &BalloonWarsCharacterData::LabelHeight);
  r.Field("FontSize", &BalloonWarsCharacterData::FontSize).Range(1, kLargestFontSize);
}

// A trail length of 0 is accepted: Bullet then builds a streak with no depth, which lies at the
// bullet's centre.
void DescribeRecord(Engine::RecordSchema<BalloonWarsBulletData>& r) {
  r.Field("m_Velocity", &BalloonWarsBulletData::m_Velocity).Min(0.01f);
  r.Field("TrailLength", &BalloonWarsBulletData::TrailLength).Min(0.0f);
}

void DescribeRecord(Engine::RecordSchema<BalloonWarsBalloonData>& r) {
  r.Field("m_ShowTime", &BalloonWarsBalloonData::m_ShowTime)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("m_MoveTime", &BalloonWarsBalloonData::m_MoveTime)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  // The body, sign, tutorial mask and rope knot in Balloon are all sized or placed from this
  // radius, so changing it rescales the balloon as a whole. The string's thickness and the pop's
  // spray keep their own fixed sizes.
  r.Field("Radius", &BalloonWarsBalloonData::Radius).Min(0.05f);
  // Balloon takes the first colour for the body and the pop without checking, and reading the
  // front of an empty vector is undefined, so the list must hold at least one.
  r.Field("Colors", &BalloonWarsBalloonData::Colors).NonEmpty();
}

void DescribeRecord(Engine::RecordSchema<BalloonWarsPrizeData>& r) {
  r.Field("Fall", &BalloonWarsPrizeData::Fall);
  r.Field("Fly", &BalloonWarsPrizeData::Fly);
  // A prize may carry 1, 2 or 3 balloons, and each count needs its places.
  r.Field("Layouts", &BalloonWarsPrizeData::Layouts)
      .Check([](const std::vector<Objects::BalloonPrize::BallooTransformArrayData>& i_Layouts) {
        // Looks for each count in turn and reports the first one missing. Layouts with 1 and 3
        // places fail with the message for 2. Several layouts of the same count pass, and so do
        // layouts with more than 3 places, as long as 1, 2 and 3 are there.
        for (size_t count = 1; count <= 3; ++count) {
          const bool found = std::any_of(
              i_Layouts.begin(), i_Layouts.end(),
              [count](const auto& i_Layout) { return i_Layout.BalloonTransform.size() == count; });
          if (!found) {
            return "no layout for a prize of " + std::to_string(count) +
                   " balloon(s): every count from 1 to 3 needs one";
          }
        }
        return std::string();
      });
  // Prize paints the box with the first colour before it builds the list of materials, so an empty
  // list has to be refused here.
  r.Field("Colors", &BalloonWarsPrizeData::Colors).NonEmpty();
  r.Field("BoxSize", &BalloonWarsPrizeData::BoxSize);
  r.Field("FontSize", &BalloonWarsPrizeData::FontSize).Range(1, kLargestFontSize);
}

void DescribeRecord(Engine::RecordSchema<BalloonWarsShot>& r) {
  r.Field("Position", &BalloonWarsShot::Position);
  r.Field("Target", &BalloonWarsShot::Target);
  r.Field("FieldOfView", &BalloonWarsShot::FieldOfView)
      .Check([](float fov) { return fov == 0.0f || (fov >= 10.0f && fov <= 120.0f); },
             "the field of view is 0 (the camera's own) or 10 to 120 degrees");
  r.Field("FollowSharpness", &BalloonWarsShot::FollowSharpness)
      .Range(0.0f, Engine::AssetLimits::kLargestFactor);
}

// The two shots share one record type but are measured from different origins. Framing reads
// GameBalloonWars in the local space of the mini-game's root, and GameBalloonWarsWin as an offset
// from the player's position along the world's axes. Values cannot be copied from one to the other
// unchanged.
void DescribeRecord(Engine::RecordSchema<BalloonWarsTemplateData>& r) {
  r.Field("Row", &BalloonWarsTemplateData::Row);
  r.Field("Spawn", &BalloonWarsTemplateData::Spawn);
  r.Field("Intro", &BalloonWarsTemplateData::Intro);
  r.Field("Character", &BalloonWarsTemplateData::Character);
  r.Field("Bullet", &BalloonWarsTemplateData::Bullet);
  r.Field("Balloon", &BalloonWarsTemplateData::Balloon);
  r.Field("Prize", &BalloonWarsTemplateData::Prize);
  r.Field("GameBalloonWars", &BalloonWarsTemplateData::GameBalloonWars);
  r.Field("GameBalloonWarsWin", &BalloonWarsTemplateData::GameBalloonWarsWin);
  // This size is the reference for the scaler of every label canvas built here, and its x is also
  // the width of the intro text, so a side of 0 would leave nothing to scale by.
  r.Field("ReferenceResolution", &BalloonWarsTemplateData::ReferenceResolution)
      .Check([](Engine::Vector2 i_Size) { return i_Size.x > 0.0f && i_Size.y > 0.0f; },
             "both sides of the reference resolution are above 0");
  r.Field("RouletteIcon", &BalloonWarsTemplateData::RouletteIcon);
}

namespace {

using MiniGames::MiniGameBalloonWars;

// The labels lie under the screens, the intro over the scene's labels.
constexpr int k_LabelsSortingOrder = -2;
constexpr int k_IntroSortingOrder = -1;

// Makes a child in the parent's world and places it in the parent's local space. Rotation and
// scale are not set here. The world creates the object; callers use the returned reference to add
// components or to nest further nodes.
Engine::GameObject& Node(Engine::GameObject& i_Parent, std::string i_Name,
                         Engine::Vector3 i_LocalPosition = Engine::Vector3::zero()) {
  Engine::GameObject& node = i_Parent.world().CreateGameObject(std::move(i_Name), &i_Parent);
  node.transform().SetLocalPosition(i_LocalPosition);
  return node;
}

// A primitive with its own material standing in for a piece of art.
Engine::MeshRenderer& Mesh(Engine::GameObject& i_Object, Engine::PrimitiveType i_Primitive,
                           std::string i_Material, Engine::Color i_Color, Engine::Vector3 i_Size) {
  // Each call makes a new material, even when the name repeats: the pistol's barrel and grip are
  // both called "Pistol" but can be recoloured separately. Balloon relies on this when it changes
  // the shader of the picture alone.
  auto material = std::make_shared<Engine::Material>(std::move(i_Material));
  material->SetColor(i_Color);
  auto& mesh = i_Object.AddComponent<Engine::MeshRenderer>();
  mesh.SetPrimitive(i_Primitive);
  mesh.SetSharedMaterial(std::move(material));
  // The size becomes the scale of the object itself, so anything parented under it would be
  // stretched too. For that reason the builders put meshes on leaf nodes and keep groups such as
  // the gun or the sign's graphic unscaled.
  i_Object.transform().SetLocalScale(i_Size);
  return mesh;
}

// A one-off spray that plays whenever its object is switched on and stays where it was left.
void Spray(Engine::GameObject& i_Object, Engine::Color i_Color, int i_Count, float i_Speed,
           float i_Size, float i_Gravity) {
  auto& particles = i_Object.AddComponent<Engine::ParticleSystem>();
  Engine::ParticleSettings& s = particles.settings();
  s.looping = false;
  s.duration = 0.4f;
  // With no steady rate, the single burst at time 0 is the only source of particles.
  s.rateOverTime = 0.0f;
  // The burst holds between the count and one and a half times the count, in integer arithmetic:
  // 40 gives 40 to 60, and an odd 5 would give 5 to 7.
  s.bursts = {{0.0f, i_Count, i_Count + i_Count / 2}};
  s.startLifetime = {0.2f, 0.5f};
  // Speeds spread from 40% of the given one up to all of it, so the spray fills a volume rather
  // than a thin shell: 5 gives 2 to 5.
  s.startSpeed = {i_Speed * 0.4f, i_Speed};
  s.startSize = {i_Size * 0.5f, i_Size};
  s.startColor = i_Color;
  // i_Gravity is a share of the earth's pull: 0.6 for the confetti gives about -5.9, and 0 for the
  // muzzle flash and the impact lets the sparks fly straight.
  s.gravity = Engine::Vector3{0.0f, -9.81f * i_Gravity, 0.0f};
  s.shape = Engine::ParticleShape::Sphere;
  s.radius = 0.1f;
  s.simulationSpace = Engine::ParticleSimulationSpace::World;
  s.colorOverLifetime.SetKeys({{0.0f, Engine::Color::white()}, {1.0f, Engine::Color::clear()}});
}

// A screen canvas of its own under a scene node, for labels that follow the node's parts.
Engine::GameObject& LabelCanvas(Engine::GameObject& i_Parent, Engine::Vector2 i_Resolution,
                                int i_SortingOrder) {
  Engine::GameObject& object = i_Parent.world().CreateGameObject("Labels", &i_Parent);
  Engine::RectTransform::Ensure(object);
  auto& canvas = object.AddComponent<Engine::Canvas>();
  canvas.SetSortingOrder(i_SortingOrder);
  auto& scaler = object.AddComponent<Engine::CanvasScaler>();
  // Font sizes and label boxes are therefore given in units of the reference resolution, not in
  // real pixels, and keep their proportion to the screen on different devices.
  scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution(i_Resolution);
  return object;
}

// Makes a centred bold label with no text in it; the caller or the component that receives the
// label fills it. The size is in the canvas's reference units.
Engine::Text& Label(Engine::GameObject& i_Canvas, std::string i_Name, int i_FontSize,
                    Engine::Color i_Color, Engine::Vector2 i_Size) {
  Engine::GameObject& object = i_Canvas.world().CreateGameObject(std::move(i_Name), &i_Canvas);
  Engine::RectTransform::Ensure(object).SetSizeDelta(i_Size);
  auto& text = object.AddComponent<Engine::Text>();
  text.SetFontSize(i_FontSize);
  text.SetColor(i_Color);
  text.SetFontStyle(Engine::FontStyle::Bold);
  text.SetAlignment(Engine::TextAnchor::MiddleCenter);
  // The labels are only for reading, so they must not catch the pointer in place of a control or
  // the drawing zone under them.
  text.SetRaycastTarget(false);
  return text;
}

// A label over a node of the scene.
Engine::Text& FollowingLabel(Engine::GameObject& i_Root, Engine::Transform& i_Anchor,
                             const BalloonWarsTemplateData& i_Data, int i_FontSize) {
  // The canvas hangs from the root and not from the anchor; WorldLabel gets the anchor and links
  // the two. The anchor has to live as long as the label, which holds here because callers make
  // both under the same root. The box grows with the font: size 40 gives 160 by 56.
  Engine::GameObject& canvas =
      LabelCanvas(i_Root, i_Data.ReferenceResolution, k_LabelsSortingOrder);
  Engine::Text& text = Label(canvas, "Label", i_FontSize, Engine::Color::white(),
                             {static_cast<float>(i_FontSize) * 4.0f, i_FontSize * 1.4f});
  text.gameObject().AddComponent<Objects::WorldLabel>().SetAnchor(&i_Anchor);
  return text;
}

}  // namespace

BalloonWarsTemplateData BalloonWarsContent::LoadTemplateData(const Engine::Assets& i_Assets) {
  return i_Assets.Load<BalloonWarsTemplateData>(kAssetPath);
}

// Reads the data once and hands it to a shared, constant content object, whose builders and shots
// then work from that copy without going back to the assets.
std::shared_ptr<const MiniGameContent> BalloonWarsContent::Load(const Engine::Assets& i_Assets) {
  return std::make_shared<const BalloonWarsContent>(LoadTemplateData(i_Assets));
}

// Fills in the loaded data and the two contestants for the static overload, which can also be
// called with other data and needs no content object.
Engine::Prefab BalloonWarsContent::MiniGame(const ContestantTemplates& i_Contestants) const {
  return MiniGame(m_Data, i_Contestants.Player, i_Contestants.Enemy);
}

// The role and prize prefabs are made once, before the tree's own, and the builder captures them
// with the data by value. The returned prefab thus stays valid after i_Data and the content object
// are gone. Keep captures by value when adding to it.
Engine::Prefab BalloonWarsContent::MiniGame(const BalloonWarsTemplateData& i_Data,
                                            Engine::Prefab i_Player, Engine::Prefab i_Enemy) {
  const Engine::Prefab role = BalloonCharacter(i_Data);
  const Engine::Prefab prize = Prize(i_Data);
  return Engine::Prefab("MiniGameBalloonWars", [i_Data, role, prize, i_Player,
                                                i_Enemy](Engine::GameObject& root) {
    auto& wars = root.AddComponent<MiniGameBalloonWars>();
    Engine::GameObject& row = Node(root, "Row", i_Data.Row.Position);
    wars.SetCharactersParent(&row.transform(), i_Data.Row.m_SpawnOffset);
    // The contestants stand on a strip; won prizes fall past it out of sight.
    const float width = std::max(8.0f, i_Data.Row.m_SpawnOffset * 8.0f);
    // The box is 0.1 thick and centred 0.05 below the row, so its top lies exactly at the row's
    // height, where the contestants stand.
    Mesh(Node(row, "Ground", {0.0f, -0.05f, 0.0f}), Engine::PrimitiveType::Box, "Ground",
         {0.55f, 0.72f, 0.45f, 1.0f}, {width, 0.1f, 3.0f});

    MiniGameBalloonWars::PrizeSpawnData spawn;
    spawn.DelayToSpawn = i_Data.Spawn.DelayToSpawn;
    spawn.m_Offset = i_Data.Spawn.m_Offset;
    spawn.m_SpawnPositionY = i_Data.Spawn.m_SpawnPositionY;
    wars.SetPrizeSpawnData(spawn);

    Engine::GameObject& canvas = LabelCanvas(root, i_Data.ReferenceResolution, k_IntroSortingOrder);
    // The label is as wide as the reference screen and three font sizes high, which leaves room
    // for a text of more than one line: size 90 gives a height of 270.
    Engine::Text& intro =
        Label(canvas, "Intro", i_Data.Intro.FontSize, i_Data.Intro.Color,
              {i_Data.ReferenceResolution.x, static_cast<float>(i_Data.Intro.FontSize) * 3.0f});
    intro.SetText(i_Data.Intro.Text);
    auto& rect = Engine::RectTransform::Ensure(intro.gameObject());
    // Both anchors are the same point, so the label keeps the size given above instead of
    // stretching with the canvas. The point is centred across the screen and a little above the
    // middle, at 62% of the height.
    rect.SetAnchors({0.5f, 0.62f}, {0.5f, 0.62f});
    MiniGameBalloonWars::ReadyData ready;
    ready.Text = &intro;
    ready.DelayToHide = i_Data.Intro.DelayToHide;
    ready.TimeToHide = i_Data.Intro.TimeToHide;
    ready.EaseToHide = i_Data.Intro.EaseToHide;
    wars.SetReadyData(std::move(ready));
    // The order matters: enemy, player, role, prize. The enemy comes first here although the
    // parameters list the player first, and since all four are of the same type the compiler would
    // not notice a swap.
    wars.SetPrefabs({i_Enemy, i_Player, role, prize});
  });
}

// Builds what a contestant carries in this mini-game, not its body: the pistol, the score label
// and the victory spray, with the bullet prefab for its shots. Pointers passed to SetParts lead to
// objects of this same tree, so they last as long as it does.
Engine::Prefab BalloonWarsContent::BalloonCharacter(const BalloonWarsTemplateData& i_Data) {
  const Engine::Prefab bullet = Bullet(i_Data);
  return Engine::Prefab("BalloonCharacter", [i_Data, bullet](Engine::GameObject& root) {
    auto& role = root.AddComponent<Objects::BalloonCharacter>();
    // The gun: a barrel and a grip, the muzzle at the barrel's end; it moves into the right hand.
    Engine::GameObject& gun = Node(root, "Pistol", {0.3f, 1.2f, 0.3f});
    auto& pistol = gun.AddComponent<Objects::Pistol>();
    const Engine::Color steel{0.2f, 0.2f, 0.24f, 1.0f};
    Mesh(Node(gun, "Barrel", {0.0f, 0.0f, 0.12f}), Engine::PrimitiveType::Box, "Pistol", steel,
         {0.07f, 0.09f, 0.34f});
    Mesh(Node(gun, "Grip", {0.0f, -0.1f, -0.02f}), Engine::PrimitiveType::Box, "Pistol", steel,
         {0.06f, 0.18f, 0.08f});
    // The barrel is 0.34 long and centred at 0.12, so it ends at 0.29; the muzzle at 0.3 lies just
    // outside, and bullets do not start inside the barrel.
    pistol.SetBulletCreatePosition(&Node(gun, "Muzzle", {0.0f, 0.0f, 0.3f}).transform());

    Engine::GameObject& anchor =
        Node(root, "LabelAnchor", {0.0f, i_Data.Character.LabelHeight, 0.0f});
    Engine::Text& score =
        FollowingLabel(root, anchor.transform(), i_Data, i_Data.Character.FontSize);

    Engine::GameObject& confetti = Node(root, "VictoryParticles", {0.0f, 2.0f, 0.0f});
    Spray(confetti, {1.0f, 0.85f, 0.25f, 1.0f}, 40, 5.0f, 0.12f, 0.6f);
    // A spray plays when its object is switched on, so this one is put to sleep once it is set up
    // and waits for the role to wake it.
    confetti.SetActive(false);

    role.SetParts(&score, &pistol, confetti.GetComponent<Engine::ParticleSystem>());
    Objects::BalloonCharacter::RotateToBalloonData turns;
    turns.First = i_Data.Character.First;
    turns.Other = i_Data.Character.Other;
    role.SetRotateToBalloonData(turns);
    role.SetPrefabs({bullet});
  });
}

Engine::Prefab BalloonWarsContent::Prize(const BalloonWarsTemplateData& i_Data) {
  const Engine::Prefab balloon = Balloon(i_Data);
  return Engine::Prefab("BalloonPrize", [i_Data, balloon](Engine::GameObject& root) {
    auto& prize = root.AddComponent<Objects::BalloonPrize>();
    const BalloonWarsPrizeData& data = i_Data.Prize;
    Engine::MeshRenderer& box = Mesh(Node(root, "Box"), Engine::PrimitiveType::Box, "PrizeBox",
                                     data.Colors.front(), data.BoxSize);
    Objects::BalloonPrize::MainRendererData look;
    look.Renderer = &box;
    // Makes one material per colour, in the order of the data and numbered from 1: three colours
    // give PrizeBox1 to PrizeBox3. The box starts with a separate material in the first colour,
    // made by Mesh above.
    for (size_t i = 0; i < data.Colors.size(); ++i) {
      auto material = std::make_shared<Engine::Material>("PrizeBox" + std::to_string(i + 1));
      material->SetColor(data.Colors[i]);
      look.m_Materials.push_back(std::move(material));
    }
    prize.SetMainRenderer(std::move(look));
    // A ribbon round the box, so it reads as a present.
    Mesh(Node(root, "Ribbon"), Engine::PrimitiveType::Box, "PrizeRibbon", {1.0f, 0.95f, 0.8f, 1.0f},
         {data.BoxSize.x * 0.18f, data.BoxSize.y * 1.02f, data.BoxSize.z * 1.02f});

    // The box is centred on the root, so half its height is its top face: a box 0.8 high puts the
    // balloons' starting point at 0.4.
    Objects::BalloonPrize::BallFullTransformData places;
    places.SpawnPosition =
        &Node(root, "SpawnPosition", {0.0f, data.BoxSize.y * 0.5f, 0.0f}).transform();
    // Data read through DescribeRecord has a layout for 1, 2 and 3 balloons. Data built in code
    // and passed to the static builder skips that check and must bring them itself.
    places.m_BallooTransformArrayDatas = data.Layouts;
    prize.SetBallFullTransform(std::move(places));

    // The label's anchor sits 0.02 in front of the face towards negative z, which also clears the
    // ribbon: on a box 1 deep the ribbon reaches 0.51 and the anchor is at 0.52. From a depth of 2
    // on, the ribbon would reach the anchor.
    Engine::GameObject& anchor =
        Node(root, "LabelAnchor", {0.0f, 0.0f, -data.BoxSize.z * 0.5f - 0.02f});
    prize.SetText(&FollowingLabel(root, anchor.transform(), i_Data, data.FontSize));
    prize.SetMotion(data.Fall, data.Fly);
    prize.SetPrefabs({balloon});
  });
}

Engine::Prefab BalloonWarsContent::Balloon(const BalloonWarsTemplateData& i_Data) {
  const BalloonWarsBalloonData data = i_Data.Balloon;
  return Engine::Prefab("Balloon", [data](Engine::GameObject& root) {
    auto& balloon = root.AddComponent<Objects::Balloon>();
    const float r = data.Radius;
    // The body is taller than it is wide. With a radius of 0.4 it is 0.8 across and 0.92 high, so
    // its lowest point is 0.46 below the centre, or 1.15 radii, which is where the rope's knot
    // goes further down. Change the two factors together.
    Engine::MeshRenderer& body = Mesh(Node(root, "Body"), Engine::PrimitiveType::Sphere, "Balloon",
                                      data.Colors.front(), {r * 2.0f, r * 2.3f, r * 2.0f});
    balloon.SetBody(&body, data.Colors);
    // The gesture's sign on the side that faces the row: its picture, and the tutorial's
    // highlight behind the balloon.
    Engine::GameObject& signNode = Node(root, "Sign", {0.0f, 0.0f, -r - 0.02f});
    auto& sign = signNode.AddComponent<Objects::GestureSign>();
    // The picture hangs under a node of its own, so the sign can move or scale the graphic as a
    // whole without touching the picture's size or the mask.
    Engine::GameObject& graphic = Node(signNode, "Graphic");
    sign.SetGraphicRoot(&graphic.transform());
    Engine::MeshRenderer& picture =
        Mesh(Node(graphic, "Picture"), Engine::PrimitiveType::Quad, "BalloonPicture",
             Engine::Color::white(), {r * 1.3f, r * 1.3f, 1.0f});
    // An unlit shader shows the gesture's picture in its own colours whatever the scene's light,
    // so it stays readable.
    picture.sharedMaterial()->SetShader("Unlit/Texture");
    sign.SetMainRenderer(&picture);
    // The offset is from the sign, not the balloon: with a radius of 0.4 the sign is at -0.42 and
    // the mask at 0.06, just behind the balloon's centre. The mask is 3 radii wide and the body 2,
    // so it shows as a border around the balloon.
    Engine::GameObject& mask = Node(signNode, "TutorialMask", {0.0f, 0.0f, r * 1.2f});
    Mesh(mask, Engine::PrimitiveType::Quad, "TutorialMask", {1.0f, 0.9f, 0.2f, 1.0f},
         {r * 3.0f, r * 3.0f, 1.0f});
    mask.SetActive(false);
    sign.SetTutorialMask(&mask);

    // The node's origin is the knot, and the string below it reaches from 0 to -1. Scaling the
    // node therefore lengthens the string downwards only: a scale of 3 makes it reach -3 with its
    // top still at the balloon.
    Engine::GameObject& ropeNode = Node(root, "Rope", {0.0f, -r * 1.15f, 0.0f});
    auto& rope = ropeNode.AddComponent<Objects::BalloonRope>();
    // A unit of string hanging down from the knot; the rope's scale is its length.
    Mesh(Node(ropeNode, "String", {0.0f, -0.5f, 0.0f}), Engine::PrimitiveType::Cylinder, "Rope",
         {0.95f, 0.95f, 0.95f, 1.0f}, {0.02f, 0.5f, 0.02f});

    Engine::GameObject& pop = Node(root, "Pop");
    Spray(pop, data.Colors.front(), 24, 4.0f, 0.14f, 0.3f);
    pop.SetActive(false);

    // The third place is null because this tree builds no such part.
    balloon.SetParts(&rope, &sign, nullptr, &pop);
    balloon.SetTimes(data.m_ShowTime, data.m_MoveTime);
  });
}

Engine::Prefab BalloonWarsContent::Bullet(const BalloonWarsTemplateData& i_Data) {
  // Only the bullet's part of the data is copied into the builder, not the whole template.
  const BalloonWarsBulletData data = i_Data.Bullet;
  return Engine::Prefab("BalloonWarBullet", [data](Engine::GameObject& root) {
    auto& bullet = root.AddComponent<Objects::BalloonWarBullet>();
    bullet.SetVelocity(data.m_Velocity);
    Mesh(Node(root, "Body"), Engine::PrimitiveType::Sphere, "Bullet", {0.95f, 0.75f, 0.3f, 1.0f},
         {0.09f, 0.09f, 0.12f});
    // The bullet looks back at the gun, so its streak trails along its forward axis.
    Mesh(Node(root, "Trail", {0.0f, 0.0f, data.TrailLength * 0.5f}), Engine::PrimitiveType::Box,
         "BulletTrail", {1.0f, 0.95f, 0.8f, 0.6f}, {0.03f, 0.03f, data.TrailLength});
    // The flash stays switched on, so it plays as soon as the bullet appears, while the impact
    // below is switched off until the bullet wakes it.
    Engine::GameObject& muzzle = Node(root, "MuzzleFlash");
    Spray(muzzle, {1.0f, 0.85f, 0.4f, 1.0f}, 8, 2.5f, 0.1f, 0.0f);
    Engine::GameObject& impact = Node(root, "Impact");
    Spray(impact, {1.0f, 1.0f, 1.0f, 1.0f}, 10, 3.0f, 0.08f, 0.0f);
    impact.SetActive(false);
    bullet.SetEffects(&muzzle, &impact);
  });
}

// Works out the shot afresh from the current state on each call, so the caller has to keep asking
// for the camera to follow. It gives no shot when the object is not this mini-game or has no
// player among its characters yet.
std::optional<CameraShot> BalloonWarsContent::Framing(const Engine::GameObject& i_MiniGame) const {
  const auto* wars = i_MiniGame.GetComponent<MiniGameBalloonWars>();
  if (wars == nullptr) return std::nullopt;
  const Characters::CharacterBase* player = nullptr;
  for (const auto& character : wars->GetCharacters()) {
    // An entry may no longer point to a character, so it is tested before use.
    if (character &&
        character->TypeCharacter() == Characters::CharacterBase::eCharacterType::Player) {
      player = character.Get();
    }
  }
  if (player == nullptr) return std::nullopt;
  CameraShot camera;
  // Only the player's own victory changes the shot; when the enemy wins, the camera keeps the view
  // of the whole mini-game.
  if (player->State() == Characters::CharacterBase::eState::Victory) {
    // Following the winner, from in front of it.
    const Engine::Vector3 at = player->transform().position();
    camera.Position = at + m_Data.GameBalloonWarsWin.Position;
    camera.Target = at + m_Data.GameBalloonWarsWin.Target;
    camera.FieldOfView = m_Data.GameBalloonWarsWin.FieldOfView;
    camera.FollowSharpness = m_Data.GameBalloonWarsWin.FollowSharpness;
    return camera;
  }
  // Unlike the winner's shot, this one goes through the mini-game's transform, so it turns and
  // scales with the place where the mini-game stands.
  const Engine::Transform& at = i_MiniGame.transform();
  camera.Position = at.TransformPoint(m_Data.GameBalloonWars.Position);
  camera.Target = at.TransformPoint(m_Data.GameBalloonWars.Target);
  camera.FieldOfView = m_Data.GameBalloonWars.FieldOfView;
  camera.FollowSharpness = m_Data.GameBalloonWars.FollowSharpness;
  return camera;
}

std::vector<Engine::Subscription> BalloonWarsContent::ShotsMoments(const AskForShot& i_Ask) const {
  std::vector<Engine::Subscription> subscriptions;
  // The event belongs to the class, not to one prize, so a single subscription covers every prize.
  // The handler copies i_Ask because it runs after this method has returned, when the reference
  // may be gone.
  subscriptions.push_back(Objects::BalloonPrize::PickupListeners.Subscribe(
      [i_Ask](Objects::BalloonPrize&, Objects::BalloonCharacter*) {
        // The pop's spray is still in the air.
        i_Ask("balloon-prize", 0.1);
      }));
  return subscriptions;
}

std::vector<Engine::Subscription> BalloonWarsContent::Commentate(
    const std::function<void(const std::string&)>& i_Say) const {
  std::vector<Engine::Subscription> subscriptions;
  subscriptions.push_back(Objects::BalloonCharacter::ScoreListeners.Subscribe(
      [i_Say](Objects::BalloonCharacter& i_Winner, int i_Gained) {
        const Characters::CharacterBase* character = i_Winner.Character();
        // Gives the reference below an empty pointer to bind to when the winner has no character,
        // so the name can be looked up with one test.
        const Data::LobbyCharacterPtr none;
        const Data::LobbyCharacterPtr& record =
            character != nullptr ? character->LobbyCharacterData() : none;
        // A winner without a character or a record is called "Someone". The main player's name is
        // then wrapped, which gives "You (Someone)" if only the record is absent.
        std::string name = record ? record->CharacterName() : std::string("Someone");
        if (character != nullptr && character->IsMainPlayer()) name = "You (" + name + ")";
        const Data::GameConfig* config = Data::GameConfig::Instance();
        // Without a game configuration the target is reported as 0 rather than the line being
        // dropped. A full line reads "You (Someone) wins a prize of 2: 5 of 10."
        const int target = config != nullptr ? config->Settings.MiniGames.BalloonWar.Score : 0;
        i_Say("  " + name + " wins a prize of " + std::to_string(i_Gained) + ": " +
              std::to_string(i_Winner.Score()) + " of " + std::to_string(target) + ".");
      }));
  return subscriptions;
}

}  // namespace ZR::Game::Content
