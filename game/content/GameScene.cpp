// The whole game scene.
#include "game/content/GameScene.h"

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"
#include "game/characters/SkinBase.h"
#include "game/content/AutoPlayer.h"
#include "game/content/SceneCamera.h"
#include "game/core/CanvasFade.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConfigDev.h"
#include "game/core/GameManager.h"
#include "game/core/HapticManager.h"
#include "game/core/Managers.h"
#include "game/core/PrefabLibrary.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/SoundClips.h"
#include "game/core/SoundManager.h"
#include "game/core/StorageManager.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/gestures/GestureJudge.h"
#include "game/gestures/GestureRendererController.h"
#include "game/managers/HUDManager.h"
#include "game/managers/InputManager.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/LevelSpawner.h"
#include "game/tournament/LobbyManager.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/tournament/lobby/LobbyBoardUI.h"
#include "game/tournament/lobby/TexureBackground.h"
#include "game/ui/DrawZone.h"
#include "game/ui/effects/EffectsSpawner.h"
#include "game/ui/results/ClaimPanel.h"
#include "game/ui/results/CoinCountText.h"
#include "game/ui/screens/MenuManager.h"
#include "game/ui/sound/GameSounds.h"
#include "game/ui/sound/HapticSpawnManager.h"

namespace ZR::Game::Content {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// The canvas is laid out for a portrait phone and scaled to the real screen.
const Vector2 kReferenceResolution{720.0f, 1280.0f};
// The drawing zone: the lower part of the screen, where a thumb draws.
const Vector2 kDrawZoneSize{680.0f, 560.0f};
constexpr float kDrawZoneBottom = 40.0f;
// The lobby's board near the top of the lobby screens.
const Vector2 kBoardSize{600.0f, 170.0f};
// The coin pictures' pixel size (the front end's stand-ins are drawn this size).
constexpr int kCoinPictureSize = 128;

// The template's pictures drawn with the given sprite (a round coin instead of a square).
Engine::Prefab withSprite(Engine::Prefab i_Template,
                          std::shared_ptr<const Engine::Sprite> i_Sprite) {
  if (!i_Template) return i_Template;
  const std::string name = i_Template.name;
  return Engine::Prefab(name, [i_Template = std::move(i_Template), i_Sprite](GameObject& i_Root) {
    i_Template.build(i_Root);
    if (auto* image = i_Root.GetComponent<Engine::Image>()) image->SetSprite(i_Sprite);
  });
}

std::shared_ptr<const Engine::Sprite> spriteOf(const char* i_Texture, int i_Size) {
  return std::make_shared<const Engine::Sprite>(
      std::make_shared<const Engine::Texture>(i_Texture, i_Size, i_Size));
}

Engine::RectTransform& stretch(GameObject& i_Object) {
  auto& rect = Engine::RectTransform::Ensure(i_Object);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

// The trail of one stroke: a thick rounded polyline stretched over the drawing zone.
Engine::Prefab trailTemplate() {
  return Engine::Prefab("GestureTrail", [](GameObject& i_Root) {
    stretch(i_Root);
    auto& line = i_Root.AddComponent<Engine::UILineRenderer>();
    line.SetRaycastTarget(false);
    line.SetLineThickness(26.0f);
    line.SetLineJoins(Engine::UILineRenderer::JoinType::Round);
    line.SetLineCaps(Engine::UILineRenderer::CapType::Round);
    line.SetColor(Engine::Color::white());
    // A soft dark edge keeps the light trail visible over the white tracks.
    auto& edge = i_Root.AddComponent<Engine::Shadow>();
    edge.SetEffectColor({0.04f, 0.08f, 0.22f, 0.45f});
    edge.SetEffectDistance({4.0f, -4.0f});
    i_Root.AddComponent<Objects::GestureRendererController>().SetLineRenderer(&line);
  });
}

void buildManagers(Engine::World& i_World,
                   const ZandrelSDKSlim::AnalyticsManagerData& i_Analytics) {
  // One batch: the managers wake in their start-up order, whatever the creation order.
  Engine::World::CreationBatch batch(i_World);
  GameObject& root = i_World.CreateGameObject("Managers");
  auto& managers = root.AddComponent<ZandrelSDKSlim::Managers>();
  i_World.CreateGameObject("StorageManager", &root).AddComponent<Managers::StorageManager>();
  i_World.CreateGameObject("InputManager", &root).AddComponent<Managers::InputManager>();
  i_World.CreateGameObject("GameManager", &root).AddComponent<Managers::GameManager>();
  i_World.CreateGameObject("MenuManager", &root).AddComponent<ZandrelSDKSlim::MenuManager>();
  i_World.CreateGameObject("RemoteSettingsManager", &root)
      .AddComponent<ZandrelSDKSlim::RemoteSettingsManager>();
  i_World.CreateGameObject("GameCycleManager", &root).AddComponent<Managers::GameCycleManager>();
  i_World.CreateGameObject("MiniGamesManager", &root).AddComponent<Managers::MiniGamesManager>();
  i_World.CreateGameObject("LobbyManager", &root).AddComponent<Managers::LobbyManager>();
  AddAnalyticsManager(root, i_Analytics);
  // Sound: music, game effects and interface effects each through a source of their own.
  GameObject& soundObject = i_World.CreateGameObject("SoundManager", &root);
  auto& sound = soundObject.AddComponent<Managers::SoundManager>();
  sound.MusicSource =
      &i_World.CreateGameObject("Music", &soundObject).AddComponent<Engine::AudioSource>();
  sound.SFXGameAudioSource =
      &i_World.CreateGameObject("SFXGame", &soundObject).AddComponent<Engine::AudioSource>();
  sound.SFXUIAudioSource =
      &i_World.CreateGameObject("SFXUI", &soundObject).AddComponent<Engine::AudioSource>();
  sound.UIClickSFX = Data::SoundClips::Instance().Clip(Data::eGameSound::Click);
  i_World.CreateGameObject("HapticManager", &root).AddComponent<ZandrelSDKSlim::HapticManager>();
  i_World.CreateGameObject("HapticSpawnManager", &root)
      .AddComponent<Managers::HapticSpawnManager>();
  i_World.CreateGameObject("GameSounds", &root).AddComponent<UI::GameSounds>();
  managers.Reset();
}

}  // namespace

GameScene::GameScene(const Engine::Assets& i_Assets)
    : m_Characters(CharacterContent::Sources::Load(i_Assets)),
      m_Lobby(i_Assets.Load<Objects::LobbySceneData>(Objects::LobbySceneData::kAssetPath)),
      m_Gestures(Data::GestureTemplatesAsset::Load(i_Assets)),
      m_Screens(ScreensContent::LoadData(i_Assets)),
      m_Results(LoadResultsScreensData(i_Assets)),
      m_MiniGames(std::make_shared<const MiniGameContents>(MiniGameContents::Load(i_Assets))),
      m_Praise(PraiseContent::LoadData(i_Assets)),
      m_Analytics(LoadAnalyticsData(i_Assets)),
      m_RateUs(LoadRateUsData(i_Assets)),
      m_Ads(AdsContent::Load(i_Assets)) {
  // A mini-game without content would be drawn into an empty level: refused before anything
  // starts.
  if (const Data::GameConfig* config = Data::GameConfig::Instance()) {
    m_MiniGames->CheckPool(config->Settings.MiniGames, Data::GameConfig::kAssetPath);
  }
  // The roulette shows the built mini-games, each with its own picture.
  m_Screens.Roulette.Icons = m_MiniGames->RouletteIcons();
}

std::vector<std::string> GameScene::TapTargets() {
  // The rate-us popup first: it covers the screens beneath it until answered.
  return {"RateUsLater", "ClaimSimpleNoAds", "ClaimSimpleAds",
          "Restart",     "PlayAgain",        "TapToStart"};
}

GameScene::Handles GameScene::Build(Engine::World& i_World, const Options& i_Options) const {
  Handles handles;
  handles.MiniGames = m_MiniGames;
  // Every template of the skin catalogue with the looks it lists (all of them under the simple
  // skin's name without a catalogue), with what each built mini-game adds to a body.
  std::vector<Data::SkinTemplateData> catalogue;
  if (const Data::GameConfigDev* dev = Data::GameConfigDev::Instance()) {
    catalogue = dev->Prefabs.Skins.m_Skins;
  }
  if (catalogue.empty()) catalogue.push_back({CharacterContent::kSkinTemplateName, {}});
  for (const Data::SkinTemplateData& entry : catalogue) {
    const Engine::Prefab skin = m_Characters.SkinTemplate(entry.Prefab, entry.SkinNames);
    ZandrelSDKSlim::PrefabLibrary::Register(
        entry.Prefab,
        Engine::Prefab(skin.name, [skin, miniGames = m_MiniGames](GameObject& i_Root) {
          skin.build(i_Root);
          if (auto* built = i_Root.GetComponent<Characters::SkinBase>()) {
            miniGames->TweakSkin(*built);
          }
        }));
  }
  buildManagers(i_World, m_Analytics);
  if (i_Options.Ads.Enabled) {
    AdsContent::Options ads = i_Options.Ads;
    ads.DemoViewer = ads.DemoViewer || i_Options.AutoPlaySkill.has_value();
    if (!ads.Commentary) ads.Commentary = i_Options.Commentary;
    if (ads.Seed == 0) ads.Seed = Engine::Random::Seed();
    // The analytics manager asks for the level end's interstitial once it has reported the level
    // and offered the rate-us popup.
    ads.InterstitialRequests = AdsContent::Options::eInterstitialRequests::FromAnalytics;
    handles.Ads = AdsContent::Build(i_World, m_Ads, ads);
  }
  Managers::LobbyManager::Instance().SetLobbyPrefab(m_Lobby.LobbyTemplate());
  const ContestantTemplates contestants{m_Characters.PlayerTemplate(),
                                        m_Characters.EnemyTemplate()};
  // One template per built mini-game; the others' slots stay empty.
  Managers::MiniGamesManager::Instance().SetPrefabs(m_MiniGames->Prefabs(contestants));

  // The level root: the lobby and each mini-game are created under it.
  GameObject& level = i_World.CreateGameObject("Level");
  level.AddComponent<Managers::LevelSpawner>().SetPrefabs({contestants.Enemy, contestants.Player});

  // The world: camera, sun, ambient light and the background quad far behind.
  GameObject& cameraObject = i_World.CreateGameObject("Main Camera");
  cameraObject.transform().SetPosition({0.0f, 9.0f, 11.0f});
  cameraObject.transform().LookAt({0.0f, 0.0f, -8.0f});
  auto& worldCamera = cameraObject.AddComponent<Engine::Camera>();
  worldCamera.SetMainCamera(true);
  worldCamera.SetFieldOfView(55.0f);
  worldCamera.SetBackgroundColor({0.62f, 0.84f, 0.98f, 1.0f});
  handles.WorldCamera = &worldCamera;
  // The lobby's viewpoint above is where it starts; from then on it frames the phase in play.
  cameraObject.AddComponent<SceneCamera>().SetContents(m_MiniGames);
  GameObject& sun = i_World.CreateGameObject("Sun");
  sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  sun.AddComponent<Engine::Light>().SetIntensity(1.0f);
  Engine::RenderSettings::SetAmbientLight({0.55f, 0.6f, 0.7f, 1.0f});
  GameObject& background = i_World.CreateGameObject("Background", &cameraObject);
  background.transform().SetLocalPosition({0.0f, 0.0f, 80.0f});
  background.transform().SetLocalScale({200.0f, 100.0f, 1.0f});
  auto& backgroundRenderer = background.AddComponent<Engine::MeshRenderer>();
  backgroundRenderer.SetPrimitive(Engine::PrimitiveType::Quad);
  if (const Data::GameConfigDev* dev = Data::GameConfigDev::Instance()) {
    backgroundRenderer.SetSharedMaterial(
        std::make_shared<Engine::Material>(*dev->MaterialData.Background));
  }
  auto& texture = background.AddComponent<Objects::TexureBackground>();
  texture.SetMeshRenderer(&backgroundRenderer);
  texture.SetLobbyBackground(backgroundRenderer.sharedMaterial()
                                 ? backgroundRenderer.sharedMaterial()->mainTexture()
                                 : nullptr);

  // The user interface: its camera, the event system and the canvas.
  GameObject& uiCameraObject = i_World.CreateGameObject("UI Camera");
  auto& uiCamera = uiCameraObject.AddComponent<Engine::Camera>();
  uiCamera.SetOrthographic(true);
  uiCamera.SetDepth(1.0f);
  handles.UICamera = &uiCamera;
  i_World.CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
  GameObject& canvasObject = i_World.CreateGameObject("Canvas");
  Engine::RectTransform::Ensure(canvasObject);
  auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
  auto& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
  scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution(kReferenceResolution);
  handles.Canvas = &canvas;

  // The drawing zone first, so every screen above it takes the taps meant for its buttons.
  GameObject& zone = i_World.CreateGameObject("DrawZone", &canvasObject);
  auto& zoneRect = Engine::RectTransform::Ensure(zone);
  zoneRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  zoneRect.SetPivot({0.5f, 0.0f});
  zoneRect.SetSizeDelta(kDrawZoneSize);
  zoneRect.SetAnchoredPosition({0.0f, kDrawZoneBottom});
  zone.AddComponent<Engine::Image>().SetColor(Engine::Color::clear());
  GameObject& panel = i_World.CreateGameObject("DrawPanel", &zone);
  stretch(panel);
  auto& panelImage = panel.AddComponent<Engine::Image>();
  panelImage.SetColor({1.0f, 1.0f, 1.0f, 0.12f});
  panelImage.SetRaycastTarget(false);
  // Configured before it wakes.
  zone.SetActive(false);
  const Data::GameConfig* config = Data::GameConfig::Instance();
  auto& drawZone = zone.AddComponent<UI::DrawZone>();
  drawZone.SetRoot(&panel);
  auto& capture = zone.AddComponent<Objects::ButtonGestureInput>();
  if (config != nullptr) {
    drawZone.SetShowDrawPanel(config->Settings.ShowDrawPanel);
    capture.SetInputData(config->Input.GestureInput);
    capture.SetRenderData(config->Input.GestureRender);
  }
  capture.SetGestures(Data::GestureJudge(m_Gestures.ToEntries()));
  capture.SetPrefabs({trailTemplate()});
  capture.SetDeterministicVerdicts(i_Options.IsReplayable);
  zone.SetActive(true);
  handles.Capture = &capture;

  buildUserInterface(i_World, canvasObject, handles);
  handles.RateUs = BuildRateUsPopup(canvasObject, m_RateUs);

  // The fade covers everything, screens included.
  GameObject& fadeObject = i_World.CreateGameObject("Fade", &canvasObject);
  stretch(fadeObject);
  fadeObject.AddComponent<Engine::Image>();
  auto& fade = fadeObject.AddComponent<UI::CanvasFade>();
  Managers::GameCycleManager::Instance().SetFade(&fade);

  if (i_Options.AutoPlaySkill || i_Options.Commentary) {
    GameObject& demo = i_World.CreateGameObject("Demo");
    if (i_Options.Commentary) {
      auto& commentator = demo.AddComponent<TournamentCommentator>();
      commentator.SetSink(i_Options.Commentary);
      commentator.SetContents(m_MiniGames);
      handles.Commentator = &commentator;
    }
    if (i_Options.AutoPlaySkill) {
      demo.SetActive(false);
      auto& demoPlayer = demo.AddComponent<AutoPlayer>();
      demoPlayer.SetTemplates(m_Gestures);
      demoPlayer.SetContents(m_MiniGames);
      demoPlayer.SetSettings({*i_Options.AutoPlaySkill, TapTargets()});
      demo.SetActive(true);
      handles.Player = &demoPlayer;
    }
  }
  return handles;
}

void GameScene::buildUserInterface(Engine::World& i_World, GameObject& i_Canvas,
                                   Handles& io_Handles) const {
  io_Handles.Screens = ScreensContent::Build(i_Canvas.transform(), m_Screens);
  const ScreensHandles& screens = io_Handles.Screens;
  // The result panels are built hidden inside their screens' roots and shown there at once:
  // from then on the screen's root alone opens and closes them.
  auto showInScreen = [](const Engine::Ref<GameObject>& i_Panel) {
    if (i_Panel) i_Panel->SetActive(true);
  };
  // The coin counter sits above the screens so the coins fly over them into it.
  GameObject& hud = i_World.CreateGameObject("Hud", &i_Canvas);
  stretch(hud);
  hud.AddComponent<Managers::HUDManager>();
  io_Handles.Coins = BuildCoinCounter(hud, m_Results);
  // Coins are round: the counter's icon, the coins flying into it and the glow as they land.
  const auto coin = spriteOf(kCoinTexture, kCoinPictureSize);
  if (Engine::RectTransform* icon = io_Handles.Coins.Icon.Get()) {
    if (auto* image = icon->gameObject().GetComponent<Engine::Image>()) image->SetSprite(coin);
  }
  if (UI::CoinCountText* counter = io_Handles.Coins.Counter.Get()) {
    counter->m_IconAnimationData.Prefab = withSprite(counter->m_IconAnimationData.Prefab,
                                                     spriteOf(kCoinGlowTexture, kCoinPictureSize));
  }
  if (screens.LevelWin.Root) {
    io_Handles.LevelComplete = BuildLevelCompletePanel(screens.LevelWin.Root->gameObject(),
                                                       m_Results, io_Handles.Coins.Icon.Get());
    for (const Engine::Ref<UI::ClaimPanel>& claim :
         {io_Handles.LevelComplete.SimpleNoAdsPanel, io_Handles.LevelComplete.SimpleAdsPanel,
          io_Handles.LevelComplete.RewardPanel}) {
      if (claim) claim->m_CoinEarnPrefab = withSprite(claim->m_CoinEarnPrefab, coin);
    }
    showInScreen(io_Handles.LevelComplete.Root);
  }
  if (screens.LevelFail.Root) {
    io_Handles.LevelFail = BuildLevelFailPanel(screens.LevelFail.Root->gameObject(), m_Results);
    showInScreen(io_Handles.LevelFail.Root);
  }
  if (screens.GameWin.Root) {
    io_Handles.GameWin = BuildGameWinPanel(screens.GameWin.Root->gameObject(), m_Results);
    showInScreen(io_Handles.GameWin.Root);
  }
  // The lobby's on-screen board: how many are in, remain, qualified.
  if (screens.LobbyInfo.Root) {
    GameObject& board =
        i_World.CreateGameObject("LobbyBoard", &screens.LobbyInfo.Root->gameObject());
    auto& boardRect = Engine::RectTransform::Ensure(board);
    boardRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    boardRect.SetSizeDelta(kBoardSize);
    boardRect.SetAnchoredPosition({0.0f, -380.0f});
    board.AddComponent<Engine::Image>().SetColor({0.1f, 0.14f, 0.3f, 0.85f});
    Engine::Text* lines[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
      GameObject& line = i_World.CreateGameObject(i == 0 ? "Title" : "Description", &board);
      auto& rect = Engine::RectTransform::Ensure(line);
      rect.SetAnchors({0.0f, i == 0 ? 0.5f : 0.0f}, {1.0f, i == 0 ? 1.0f : 0.5f});
      rect.SetSizeDelta({0.0f, 0.0f});
      auto& text = line.AddComponent<Engine::Text>();
      text.SetFontSize(i == 0 ? 52 : 40);
      text.SetFontStyle(i == 0 ? Engine::FontStyle::Bold : Engine::FontStyle::Normal);
      text.SetAlignment(Engine::TextAnchor::MiddleCenter);
      text.SetRaycastTarget(false);
      lines[i] = &text;
    }
    board.AddComponent<UI::LobbyBoardUI>().SetTexts(lines[0], lines[1]);
  }
  // Praise for right gestures floats over the game screen; one spawner for every mini-game that
  // praises.
  PraiseContent::CreateEffectsSpawner(hud, m_Praise);
  // Last, so the captions of the panels attached above get their screen's effect too.
  ScreensContent::ApplyCaptionEffects(screens, m_Screens);
}

}  // namespace ZR::Game::Content
