// What user code holds of a tween or sequence: a generation-checked handle. A handle whose tween
// was killed (or completed and killed), or whose manager is gone, reads as inactive, and every
// call on it is a harmless no-op.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/UpdatePass.h"

namespace Engine::Tweening {

class TweenManager;

// Shared by a manager and every handle it gave out; the manager clears it when it is destroyed.
struct TweenManagerLink {
  TweenManager* manager = nullptr;
};

class TweenHandle {
 public:
  TweenHandle() = default;

  // Alive: not killed. A tween nested in a sequence is active while its sequence is.
  bool IsActive() const;
  // Active, not paused and not complete (a nested tween reports its sequence's state).
  bool IsPlaying() const;
  bool IsComplete() const;

  // Seconds played, delay excluded; with includeLoops, over all loops done so far.
  float Elapsed(bool includeLoops = true) const;
  // Elapsed over Duration (0..1). For endless loops with includeLoops, the share of the current
  // loop.
  float ElapsedPercentage(bool includeLoops = true) const;
  // One loop, or all loops (infinity for endless loops); the delay is not included.
  float Duration(bool includeLoops = true) const;
  float Delay() const;
  int Loops() const;
  int CompletedLoops() const;
  std::optional<int> Id() const;
  const void* Target() const;

  friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
    return a.m_Link == b.m_Link && a.m_Slot == b.m_Slot && a.m_Generation == b.m_Generation;
  }

 protected:
  enum class Callback { Start, Update, StepComplete, Complete, Kill };

  TweenHandle(std::shared_ptr<TweenManagerLink> link, std::uint32_t slot, std::uint32_t generation);

  // The manager, while it exists; the manager itself checks the generation.
  TweenManager* Owner() const { return m_Link ? m_Link->manager : nullptr; }

  void DoSetEase(Ease ease, float overshootOrAmplitude, float period);
  void DoSetEase(std::function<float(float)> curve);
  void DoSetDelay(float seconds);
  void DoSetLoops(int loops, LoopType type);
  void DoSetRelative(bool relative);
  void DoSetUpdate(UpdatePass pass, bool independentOfTimeScale);
  void DoSetUpdate(bool independentOfTimeScale);
  void DoSetId(int id);
  void DoSetTarget(const void* target, std::function<bool()> isAlive);
  void DoSetAutoKill(bool autoKill);
  void DoSetCallback(Callback which, std::function<void()> callback);
  void DoPlay();
  void DoPause();
  void DoTogglePause();
  void DoRestart(bool includeDelay);
  void DoRewind(bool includeDelay);
  void DoComplete();
  void DoKill(bool complete);
  void DoGoto(float seconds, bool andPlay);

 private:
  friend class TweenManager;

  std::shared_ptr<TweenManagerLink> m_Link;
  std::uint32_t m_Slot = 0;
  std::uint32_t m_Generation = 0;
};

}  // namespace Engine::Tweening
