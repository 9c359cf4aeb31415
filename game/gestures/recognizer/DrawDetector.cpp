// The drawing area's line bookkeeping and its recognition attempts, largest line count first.
#include "game/gestures/recognizer/DrawDetector.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace GestureRecognizer {

namespace {

// Collects drawn lines in screen coordinates, mirrors them into trails as area fractions, and
// recognizes the newest lines in the background. The end of a drag starts an attempt on all the
// lines; Update polls it and, after a miss, starts another with one line fewer, until one is
// accepted or Start refuses.
float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace

void DrawDetector::SetMinLines(int32_t i_Value) {
  m_MinLines = std::clamp(i_Value, 1, kMaxLineLimit);
}

void DrawDetector::SetMaxLines(int32_t i_Value) {
  m_MaxLines = std::clamp(i_Value, 1, kMaxLineLimit);
}

void DrawDetector::OnValidate() {
  if (m_MaxLines < m_MinLines) m_MaxLines = m_MinLines;
}

// With min 100 and size 200, a local x of 150 gives 0.25 and 350 is clamped to 1. An axis of zero
// size gives 0 instead of a division by zero.
Engine::Vector2 DrawDetector::ToArea(Engine::Vector2 i_Screen) const {
  const Engine::Vector2 local = screenToLocal ? screenToLocal(i_Screen) : i_Screen;
  const float x = area.size.x == 0.0f ? 0.0f : (local.x - area.min.x) / area.size.x;
  const float y = area.size.y == 0.0f ? 0.0f : (local.y - area.min.y) / area.size.y;
  return {Clamp01(x), Clamp01(y)};
}

void DrawDetector::AppendPoint(Engine::Vector2 i_Screen, bool i_Always) {
  GestureLine* line = data.LastLine();
  if (!line) return;
  // Repeated positions are skipped while dragging but the end point is forced in, so a press and
  // release on one spot gives a line of two equal points.
  if (i_Always || line->points.empty() || !(line->points.back() == i_Screen)) {
    line->points.push_back(i_Screen);
  }
}

void DrawDetector::OnBeginDrag(Engine::Vector2 i_Screen) {
  if (static_cast<int32_t>(data.lines.size()) >= m_MaxLines) {
    if (removeStrategy == RemoveStrategy::RemoveOld) {
      data.lines.erase(data.lines.begin());
    } else {
      data.lines.clear();
    }
  }
  data.lines.emplace_back();
  AppendPoint(i_Screen, false);
  UpdateLines();
}

void DrawDetector::OnDrag(Engine::Vector2 i_Screen) {
  AppendPoint(i_Screen, false);
  UpdateLines();
}

void DrawDetector::OnEndDrag(Engine::Vector2 i_Screen) {
  AppendPoint(i_Screen, true);
  UpdateLines();
  Attempt attempt;
  if (Start(static_cast<int32_t>(data.lines.size()), attempt))
    m_Attempts.push_back(std::move(attempt));
}

bool DrawDetector::Start(int32_t i_Size, Attempt& o_Attempt) {
  const int32_t fewest = std::max(m_MinLines, 1);
  // Lines may have been cleared since the previous attempt, so the size is capped at what is left;
  // with none left, the retries end here.
  const int32_t size = std::min(i_Size, static_cast<int32_t>(data.lines.size()));
  if (!recognizer || size < fewest) return false;
  GestureData last;
  last.lines.assign(data.lines.end() - size, data.lines.end());
  if (fixedArea) {
    for (GestureLine& line : last.lines) {
      for (Engine::Vector2& p : line.points) p = ToArea(p);
    }
  }
  o_Attempt.size = size;
  o_Attempt.job = recognizer->RecognizeAsync(last, !fixedArea);
  return true;
}

void DrawDetector::Update() {
  // Attempts started by earlier strokes run side by side; each is finished on its own.
  std::vector<Attempt> running;
  // Taken out of the member first, because an OnRecognize handler may end a drag and add to
  // m_Attempts, which would disturb this loop.
  std::vector<Attempt> attempts = std::move(m_Attempts);
  m_Attempts.clear();
  for (Attempt& attempt : attempts) {
    if (!attempt.job.IsDone()) {
      running.push_back(std::move(attempt));
      continue;
    }
    const RecognitionResult& result = attempt.job.Result();
    // A score equal to the limit is enough here, unlike in GestureJudge.
    if (result.gesture && result.score.score() >= scoreToAccept) {
      if (OnRecognize) OnRecognize(result);
      if (clearNotRecognizedLines && static_cast<int32_t>(data.lines.size()) > attempt.size) {
        // Keeps the newest lines: with three drawn and an attempt of size 1, the first two go.
        data.lines.erase(data.lines.begin(), data.lines.end() - attempt.size);
        UpdateLines();
      }
      continue;
    }
    if (OnRecognize) OnRecognize(RecognitionResult::Empty);
    Attempt next;
    // With three lines and a minimum of 1, the sizes tried are 3, 2 and 1; then Start refuses 0.
    if (Start(attempt.size - 1, next)) running.push_back(std::move(next));
  }
  for (Attempt& attempt : m_Attempts)
    running.push_back(std::move(attempt));  // started by a handler
  m_Attempts = std::move(running);
}

void DrawDetector::ClearLines() {
  data.lines.clear();
  UpdateLines();
}

void DrawDetector::UpdateLines() {
  while (lines.size() < data.lines.size()) lines.emplace_back();
  // Surplus trails are emptied, not removed. Only a trail whose points changed is marked dirty,
  // and the flag is never cleared here.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<Engine::Vector2> points;
    if (i < data.lines.size()) {
      points.reserve(data.lines[i].points.size());
      for (const Engine::Vector2& p : data.lines[i].points) points.push_back(ToArea(p));
    }
    if (points != lines[i].points) {
      lines[i].points = std::move(points);
      lines[i].dirty = true;
    }
  }
}

}  // namespace GestureRecognizer
