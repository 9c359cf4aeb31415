// A recognition running on its own worker thread, polled by its owner once per frame. The job
// owns copies of everything the worker reads, so the recognizer's template list may be refilled
// for the next stroke while it runs.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "game/gestures/recognizer/RecognitionResult.h"

namespace GestureRecognizer {

class RecognitionJob {
 public:
  // A job that was never started: done at once, with a null result.
  RecognitionJob() = default;
  RecognitionJob(const RecognitionJob&) = delete;
  RecognitionJob& operator=(const RecognitionJob&) = delete;
  RecognitionJob(RecognitionJob&& other) noexcept;
  RecognitionJob& operator=(RecognitionJob&& other) noexcept;
  // Waits for the worker: a recognition takes bounded time and must not outlive its owner.
  ~RecognitionJob();

  bool IsValid() const { return m_State != nullptr; }
  // Never blocks. The first call that sees the worker finished stops the job's stopwatch, so the
  // result's recognitionTime runs from the start to the poll that picked it up.
  bool IsDone();
  // The result; waits for the worker if it is still running.
  const RecognitionResult& Result();

 private:
  friend class Recognizer;

  struct State {
    std::atomic<bool> done{false};
    RecognitionResult result;
  };

  void Finish();
  void Wait();

  std::shared_ptr<State> m_State;
  std::thread m_Worker;
  std::chrono::steady_clock::time_point m_Started{};
  bool m_Finished = false;
  RecognitionResult m_Result;
};

}  // namespace GestureRecognizer
