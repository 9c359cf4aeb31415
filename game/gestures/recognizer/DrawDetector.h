// The recognizer kit's own drawing area: collects one or more drawn lines from drag events, keeps
// a trail per line and, when a line is finished, tries to recognize the last lines, fewer and
// fewer until something scores well enough. The game's own flow uses the stroke capture instead;
// this serves scenes that place a multi-line drawing area.
//
// Engine-free: the owning scene component forwards the drag events, calls Update() once per frame,
// supplies the area's geometry and draws `lines` (each trail's points are fractions of the area).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/gestures/recognizer/GestureData.h"
#include "game/gestures/recognizer/RecognitionJob.h"
#include "game/gestures/recognizer/RecognitionResult.h"
#include "game/gestures/recognizer/Recognizer.h"

namespace GestureRecognizer {

class DrawDetector {
 public:
  enum class RemoveStrategy : int32_t { RemoveOld = 0, ClearAll = 1 };

  // One trail graphic: its points as fractions of the area, and whether it must be redrawn.
  struct Trail {
    std::vector<Engine::Vector2> points;
    bool dirty = false;
  };

  // The area's rectangle in its own local space.
  struct AreaRect {
    Engine::Vector2 min{0.0f, 0.0f};
    Engine::Vector2 size{1.0f, 1.0f};
  };

  static constexpr int32_t kMaxLineLimit = 10;

  // A missing recognizer is skipped: nothing is recognized and nothing raised.
  std::shared_ptr<Recognizer> recognizer;
  float scoreToAccept = 0.8f;
  RemoveStrategy removeStrategy = RemoveStrategy::RemoveOld;
  // After a success, drop the older lines that were not part of the recognized gesture.
  bool clearNotRecognizedLines = false;
  // True: compare in the area's own 0..1 frame, without scale normalization.
  bool fixedArea = false;
  // The lines drawn so far, in screen coordinates.
  GestureData data;
  // One trail per drawn line (never fewer than one: the template trail).
  std::vector<Trail> lines{Trail{}};
  // Raised with the result of every attempt: the accepted one, or Empty for each miss.
  std::function<void(const RecognitionResult&)> OnRecognize;

  // Area geometry, set by the owner: screen point to the area's local point, and its rectangle.
  std::function<Engine::Vector2(Engine::Vector2)> screenToLocal;
  AreaRect area;

  int32_t MinLines() const { return m_MinLines; }
  void SetMinLines(int32_t i_Value);
  int32_t MaxLines() const { return m_MaxLines; }
  void SetMaxLines(int32_t i_Value);
  // Editor validation: the most lines kept is never below the fewest tried.
  void OnValidate();

  void OnBeginDrag(Engine::Vector2 i_Screen);
  void OnDrag(Engine::Vector2 i_Screen);
  // Adds the final point and starts trying to recognize the last lines.
  void OnEndDrag(Engine::Vector2 i_Screen);
  // Once per frame: picks up finished recognitions and starts the next attempts.
  void Update();
  bool IsRecognizing() const { return !m_Attempts.empty(); }

  void ClearLines();
  // Rebuilds every trail from the drawn lines.
  void UpdateLines();

 private:
  struct Attempt {
    int32_t size = 0;
    RecognitionJob job;
  };

  Engine::Vector2 ToArea(Engine::Vector2 i_Screen) const;
  void AppendPoint(Engine::Vector2 i_Screen, bool i_Always);
  // Starts recognizing the last i_Size lines; false when there is nothing to try.
  bool Start(int32_t i_Size, Attempt& o_Attempt);

  int32_t m_MinLines = 1;
  int32_t m_MaxLines = 2;
  std::vector<Attempt> m_Attempts;
};

}  // namespace GestureRecognizer
