// The drawing zone's capture: while the finger is down on its rectangle it records the raw pointer
// positions (every move of more than 3 pixels) and draws a smoothed trail under the finger; when
// the finger lifts it recognizes the stroke on a worker thread against the templates of the
// gesture types the running mini-game accepts now, and broadcasts the accepted type, or None.
//
// How the rest of the game plugs in (set before the component is first enabled):
//   - SetInputData / SetRenderData: the configuration's GameConfig.Input.GestureInput and
//     GestureRender records;
//   - SetGestures: the gesture catalogue (GameConfig.GesturesData) as the stroke verdict's entries;
//   - SetPrefabs: the trail template, an object with a GestureRendererController and a
//     UILineRenderer whose rectangle coincides with the drawing rectangle's local space (stretched
//     over it, same pivot) and which does not catch the pointer;
//   - SetUICamera: the user-interface camera (without one, the camera of the rectangle's canvas);
//   - the running mini-game is the first active component implementing IGestureAcceptor, found at
//     the first finished stroke and kept until it is destroyed.
// Every child object of the capture is taken to be a trail of an earlier stroke and is destroyed
// whenever the capture is enabled: put nothing else under it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceCount.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "game/gestures/CatmullRom2D.h"
#include "game/gestures/GestureJudge.h"
#include "game/gestures/GestureRendererController.h"
#include "game/gestures/GestureType.h"
#include "game/gestures/IGestureAcceptor.h"
#include "game/gestures/InputVariablesEditor.h"
#include "game/gestures/StrokeRecorder.h"
#include "game/gestures/recognizer/GestureData.h"
#include "game/gestures/recognizer/Recognizer.h"

namespace ZR::Game::Objects {

class ButtonGestureInput final : public Engine::Component,
                                 public Engine::IPointerDownHandler,
                                 public Engine::IPointerUpHandler,
                                 public Engine::InstanceCount<ButtonGestureInput> {
 public:
  using eType = Data::GestureType::eType;

  // The stroke sampling settings (GameConfig.Input.GestureInput); the resolution is read when
  // the capture is enabled.
  using GestureInputData = Data::GestureInputData;

  struct PrefabsData {
    Engine::Prefab gestureRendererController;
  };

  // A stroke has been judged: the accepted gesture type, or None.
  static inline Engine::Event<eType> GestureListeners;
  // The same judgement in full (best template, its score, whether it was accepted), raised just
  // before GestureListeners; for what reports or replays a session.
  static inline Engine::Event<const Data::GestureJudge::Verdict&> VerdictListeners;
  // The finger went down on the drawing zone (a stroke begins).
  static inline Engine::Event<> TapDownListeners;
  // The finger lifted (the stroke ends; its verdict follows later).
  static inline Engine::Event<> TapUpListeners;

  // LiveCount() (InstanceCount): with a single capture, whoever found it once knows it is still
  // the first active capture for as long as it is active, without a look through the scene.
  ButtonGestureInput();

  const GestureInputData& InputData() const { return m_InputData; }
  void SetInputData(const GestureInputData& i_InputData);
  void SetRenderData(const GestureRendererController::GestureRenderData& i_RenderData) {
    m_RenderData = i_RenderData;
  }
  void SetGestures(Data::GestureJudge i_Gestures) { m_Gestures = std::move(i_Gestures); }
  const Data::GestureJudge& Gestures() const { return m_Gestures; }
  // With it set, every verdict is broadcast exactly one frame after the finger lifts (that frame
  // waits for the worker if it is still busy), so a session replayed from the same seed is the
  // same frame for frame; without it the verdict comes on the first frame that finds it done.
  void SetDeterministicVerdicts(bool i_IsDeterministic) {
    m_IsDeterministicVerdicts = i_IsDeterministic;
  }
  void SetPrefabs(PrefabsData i_Prefabs) { m_PrefabsData = std::move(i_Prefabs); }
  // The rectangle in whose local space the trail is drawn; the capture's own by default.
  void SetRectTransform(Engine::RectTransform* i_Rect) { m_RectTransform = i_Rect; }
  void SetUICamera(Engine::Camera* i_Camera) { m_UICamera = i_Camera; }
  // Copies share the prepared templates, so the scene's recognizer can be handed in.
  void SetRecognizer(const GestureRecognizer::Recognizer& i_Recognizer) {
    m_Recognizer = i_Recognizer;
  }
  GestureRecognizer::Recognizer& recognizer() { return m_Recognizer; }

  bool IsDown() const { return m_IsDown; }
  // The raw screen positions of the stroke being drawn (or of the last one).
  const GestureRecognizer::GestureData& CurrentGesture() const { return m_Stroke.Stroke(); }
  GestureRendererController* CurrentTrail() const { return m_GestureRendererController.Get(); }

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Engine::Routine FinishStroke(Engine::Ref<GestureRendererController> i_Trail,
                               GestureRecognizer::GestureData i_Stroke);
  void RefreshTrail();
  IGestureAcceptor* FindMiniGame();
  Engine::Vector2 PointerPosition() const;
  const Engine::Camera* UICamera() const;

  Engine::Ref<Engine::RectTransform> m_RectTransform;
  Engine::Ref<Engine::Camera> m_UICamera;
  GestureRecognizer::Recognizer m_Recognizer;
  Data::GestureJudge m_Gestures;
  PrefabsData m_PrefabsData;
  GestureInputData m_InputData;
  GestureRendererController::GestureRenderData m_RenderData;
  bool m_IsDown = false;
  bool m_IsDeterministicVerdicts = false;
  Engine::Ref<GestureRendererController> m_GestureRendererController;
  // The stroke: its raw screen positions and the last recorded one (the 3-pixel rule).
  Data::StrokeRecorder m_Stroke;
  CatmullRom2D m_CatmullRom;
  // The running mini-game, cached as the component that implements the acceptor.
  Engine::Ref<Engine::Component> m_MiniGameBase;
  std::vector<Engine::Vector2> m_LocalPoints;  // scratch of the trail refresh
};

}  // namespace ZR::Game::Objects
