// Stroke capture, trail refresh and the per-stroke finishing routine. The recognizer always sees
// the raw screen positions; only the trail is thinned and smoothed.
#include "game/gestures/ButtonGestureInput.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UILineRenderer.h"
#include "game/gestures/GestureTrail.h"

namespace ZR::Game::Objects {

using Engine::Vector2;
using GestureRecognizer::GestureData;

namespace {

bool IsFinite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

ButtonGestureInput::ButtonGestureInput() : m_CatmullRom(GestureInputData{}.Resolution, false) {}

void ButtonGestureInput::SetInputData(const GestureInputData& i_InputData) {
  m_InputData = i_InputData;
  // A stroke in progress keeps the spline it started with.
  if (!m_IsDown) m_CatmullRom = CatmullRom2D(m_InputData.Resolution, false);
}

void ButtonGestureInput::Awake() {
  if (!m_RectTransform) m_RectTransform = GetComponent<Engine::RectTransform>();
}

void ButtonGestureInput::OnEnable() {
  m_IsDown = false;
  m_CatmullRom = CatmullRom2D(m_InputData.Resolution, false);
  m_GestureRendererController.Reset();
  Engine::GameObject& self = gameObject();
  for (size_t i = 0; i < self.childCount(); ++i) world().Destroy(self.GetChild(i));
}

void ButtonGestureInput::OnPointerDown(Engine::PointerEventData&) {
  if (m_IsDown) return;
  m_IsDown = true;
  m_GestureRendererController.Reset();
  if (m_PrefabsData.gestureRendererController) {
    Engine::GameObject& trail =
        world().Instantiate(m_PrefabsData.gestureRendererController, &gameObject());
    if (auto* controller = trail.GetComponent<GestureRendererController>()) {
      controller->SetRenderData(m_RenderData);
      m_GestureRendererController = controller;
    }
  }
  m_Stroke.Begin(PointerPosition());
  RefreshTrail();
  TapDownListeners.Raise();
}

void ButtonGestureInput::Update() {
  if (!m_IsDown) return;
  if (m_Stroke.Move(PointerPosition())) RefreshTrail();
}

void ButtonGestureInput::OnPointerUp(Engine::PointerEventData&) {
  // A release without a stroke of ours (the press came before the capture was re-enabled) would
  // judge the previous stroke a second time.
  if (!m_IsDown) return;
  m_IsDown = false;
  StartCoroutine(FinishStroke(m_GestureRendererController, m_Stroke.Stroke()));
  TapUpListeners.Raise();
}

Engine::Routine ButtonGestureInput::FinishStroke(Engine::Ref<GestureRendererController> i_Trail,
                                                 GestureData i_Stroke) {
  std::vector<eType> accepted;
  if (IGestureAcceptor* miniGame = FindMiniGame()) accepted = miniGame->GetGestures();
  // The job keeps its own copy of the templates just loaded, so the next stroke may reload the
  // recognizer's list while this one is still being recognized.
  Data::GestureJudge::Pending pending = m_Gestures.JudgeAsync(m_Recognizer, i_Stroke, accepted);
  if (m_IsDeterministicVerdicts) {
    co_await Engine::NextFrame();
  } else {
    while (!pending.IsDone()) co_await Engine::NextFrame();
  }
  const Data::GestureJudge::Verdict verdict = pending.Result();
  if (i_Trail) i_Trail->StartCheckPlayerEvents();
  VerdictListeners.Raise(verdict);
  GestureListeners.Raise(verdict.Type);
}

IGestureAcceptor* ButtonGestureInput::FindMiniGame() {
  if (auto* cached = dynamic_cast<IGestureAcceptor*>(m_MiniGameBase.Get())) return cached;
  IGestureAcceptor* found = world().FindObjectOfType<IGestureAcceptor>();
  m_MiniGameBase = dynamic_cast<Engine::Component*>(found);
  return found;
}

Vector2 ButtonGestureInput::PointerPosition() const {
  return Engine::Input::Of(world()).mousePosition();
}

const Engine::Camera* ButtonGestureInput::UICamera() const {
  if (const Engine::Camera* camera = m_UICamera.Get()) return camera;
  const Engine::RectTransform* rect = m_RectTransform.Get();
  const Engine::Canvas* canvas = rect ? Engine::Canvas::Of(rect->gameObject()) : nullptr;
  return canvas ? canvas->eventCamera() : nullptr;
}

void ButtonGestureInput::RefreshTrail() {
  GestureRendererController* trail = m_GestureRendererController.Get();
  Engine::UILineRenderer* line = trail ? trail->LineRenderer() : nullptr;
  const Engine::RectTransform* rect = m_RectTransform.Get();
  const GestureRecognizer::GestureLine* raw = m_Stroke.Stroke().LastLine();
  if (!line || !rect || !raw) return;
  const Engine::Camera* camera = UICamera();
  m_LocalPoints.clear();
  // A point the camera cannot place on the rectangle, or one that lands at infinity, would only
  // spoil the trail's mesh.
  Engine::RectTransformUtility::ScreenPointsToLocalPointsInRectangle(*rect, raw->points, camera,
                                                                     m_LocalPoints);
  std::erase_if(m_LocalPoints, [](Vector2 local) { return !IsFinite(local); });
  const std::vector<Vector2>* smoothed = GestureTrail::Smooth(
      m_LocalPoints, m_InputData.MinAngle, m_InputData.MinDistance, m_CatmullRom);
  if (!smoothed) return;
  // Points near the float range's end are finite but overflow in the spline's arithmetic.
  std::vector<Vector2>& points = line->points();
  points.clear();
  for (const Vector2 point : *smoothed) {
    if (IsFinite(point)) points.push_back(point);
  }
  line->SetAllDirty();
}

}  // namespace ZR::Game::Objects
