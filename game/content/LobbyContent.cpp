// The lobby's templates.
#include "game/content/LobbyContent.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/tournament/lobby/Lobby.h"
#include "game/tournament/lobby/LobbyPodium.h"
#include "game/tournament/lobby/PodiumBox.h"

namespace ZR::Game::Content {

namespace {

// Makes two prefabs from the lobby values: a single podium, and the lobby that receives the
// podium's prefab. Each holds a function that builds its tree under a given root, adds the main
// component there and then passes it the child objects it works with. The functions capture their
// own copy of the values, so a prefab does not depend on the LobbyContent that made it. Building
// the lobby creates only an empty parent for podiums; the podium prefab is handed over through
// SetPrefabs.
constexpr float kPodiumHeight = 0.5f;
constexpr float kPodiumWidth = 1.5f;
const Engine::Color kPodiumColor{0.96f, 0.96f, 0.98f, 1.0f};
// Deep enough that, lit by the sun, it stays a colour under the white captions and the white
// podiums instead of washing out to a pale glare.
const Engine::Color kFloorColor{0.29f, 0.27f, 0.52f, 1.0f};

// Each call makes its own material, so recolouring one shape, such as a podium's block, leaves the
// others as they are.
Engine::MeshRenderer& addShape(Engine::GameObject& i_Object, Engine::PrimitiveType i_Shape,
                               Engine::Color i_Color, const char* i_Material) {
  auto& renderer = i_Object.AddComponent<Engine::MeshRenderer>();
  renderer.SetPrimitive(i_Shape);
  auto material = std::make_shared<Engine::Material>(i_Material);
  material->SetColor(i_Color);
  renderer.SetSharedMaterial(std::move(material));
  return renderer;
}

}  // namespace

Engine::Prefab LobbyContent::PodiumTemplate() const {
  return Engine::Prefab("LobbyPodium", [data = m_Data](Engine::GameObject& i_Root) {
    Engine::World& world = i_Root.world();
    auto& podium = i_Root.AddComponent<Objects::LobbyPodium>();
    podium.SetData(data.Podium);
    Engine::GameObject& visible = world.CreateGameObject("PodiumRoot", &i_Root);
    Engine::GameObject& box = world.CreateGameObject("Box", &visible);
    // A box is centred on its position, so it is raised by half its height: at y = 0.25 with a
    // height of 0.5 it spans 0 to 0.5 and stands on the podium's origin.
    box.transform().SetLocalPosition({0.0f, kPodiumHeight * 0.5f, 0.0f});
    box.transform().SetLocalScale({kPodiumWidth, kPodiumHeight, kPodiumWidth});
    auto& renderer = addShape(box, Engine::PrimitiveType::Box, kPodiumColor, "Podium");
    auto& podiumBox = box.AddComponent<Objects::PodiumBox>();
    podiumBox.SetRenderer(&renderer);
    podiumBox.SetColors(data.Podium.FallColor, data.Podium.QualifiedColor);
    // The contestant stands on the block and falls with it.
    Engine::GameObject& skinParent = world.CreateGameObject("SkinParent", &visible);
    // This is the top of the block, y = 0.5. The parent is PodiumRoot and not the box, whose scale
    // of 1.5, 0.5, 1.5 would otherwise stretch the contestant.
    skinParent.transform().SetLocalPosition({0.0f, kPodiumHeight, 0.0f});
    // Hangs from the podium itself rather than from PodiumRoot, so it does not move when the block
    // falls. It stays inactive until something switches it on.
    Engine::GameObject& confetti = world.CreateGameObject("Confetti", &i_Root);
    confetti.transform().SetLocalPosition({0.0f, 2.4f, 0.0f});
    confetti.transform().SetLocalScale({0.3f, 0.3f, 0.3f});
    addShape(confetti, Engine::PrimitiveType::Sphere, data.Podium.QualifiedColor, "Confetti");
    confetti.SetActive(false);
    podium.SetPodiumRoot(&visible.transform());
    podium.SetPodiumBox(&podiumBox);
    podium.SetSkinParent(&skinParent.transform());
    podium.SetQualifiedConfetti(&confetti);
  });
}

Engine::Prefab LobbyContent::LobbyTemplate() const {
  return Engine::Prefab(
      "Lobby", [data = m_Data, podium = PodiumTemplate()](Engine::GameObject& i_Root) {
        Engine::World& world = i_Root.world();
        auto& lobby = i_Root.AddComponent<Objects::Lobby>();
        Engine::GameObject& floor = world.CreateGameObject("Floor", &i_Root);
        // Slightly below the origin, so that the underside of a block standing at height 0 does
        // not share a plane with the floor, which could make the two flicker.
        floor.transform().SetLocalPosition({0.0f, -0.01f, -8.0f});
        floor.transform().SetLocalScale({40.0f, 1.0f, 40.0f});
        addShape(floor, Engine::PrimitiveType::Plane, kFloorColor, "LobbyFloor");
        Engine::GameObject& podiums = world.CreateGameObject("Podiums", &i_Root);
        Engine::GameObject& camera = world.CreateGameObject("CameraPoint", &i_Root);
        camera.transform().SetLocalPosition({0.0f, 9.0f, 11.0f});
        // The half turn makes the camera look back along negative z from z = 11, and the pitch
        // tips it down. From a height of 9 its line of sight meets the ground about 9 / tan 35° =
        // 12.9 units ahead, near z = -1.9. Position and angles therefore have to change together.
        camera.transform().SetLocalEulerAngles({35.0f, 180.0f, 0.0f});
        Engine::GameObject& winner = world.CreateGameObject("WinnerEffect", &i_Root);
        winner.transform().SetLocalPosition({0.0f, 3.5f, 0.0f});
        addShape(winner, Engine::PrimitiveType::Sphere, Engine::Color(1.0f, 0.84f, 0.0f, 1.0f),
                 "WinnerEffect");
        winner.SetActive(false);
        lobby.SetRoot(&podiums.transform());
        lobby.SetCameraPosition(&camera.transform());
        lobby.SetWinnerEffect(&winner);
        lobby.SetPositionData(data.PositionData);
        lobby.SetPrefabs({podium});
      });
}

}  // namespace ZR::Game::Content
