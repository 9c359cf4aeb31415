// The job handle: the worker publishes its result through the done flag (release), the owner
// reads it only after seeing the flag (acquire) or after joining the worker.
#include "game/gestures/recognizer/RecognitionJob.h"

#include <utility>

namespace GestureRecognizer {

RecognitionJob::RecognitionJob(RecognitionJob&& other) noexcept
    : m_State(std::move(other.m_State)),
      m_Worker(std::move(other.m_Worker)),
      m_Started(other.m_Started),
      m_Finished(other.m_Finished),
      m_Result(std::move(other.m_Result)) {
  other.m_Finished = false;
}

RecognitionJob& RecognitionJob::operator=(RecognitionJob&& other) noexcept {
  if (this != &other) {
    Wait();
    m_State = std::move(other.m_State);
    m_Worker = std::move(other.m_Worker);
    m_Started = other.m_Started;
    m_Finished = other.m_Finished;
    m_Result = std::move(other.m_Result);
    other.m_Finished = false;
  }
  return *this;
}

RecognitionJob::~RecognitionJob() { Wait(); }

void RecognitionJob::Wait() {
  if (m_Worker.joinable()) m_Worker.join();
}

bool RecognitionJob::IsDone() {
  if (!m_State || m_Finished) return true;
  if (!m_State->done.load(std::memory_order_acquire)) return false;
  Finish();
  return true;
}

const RecognitionResult& RecognitionJob::Result() {
  if (m_State && !m_Finished) Finish();
  return m_Result;
}

void RecognitionJob::Finish() {
  Wait();
  m_Result = m_State->result;
  m_Result.recognitionTime =
      std::chrono::duration<float>(std::chrono::steady_clock::now() - m_Started).count();
  m_Finished = true;
}

}  // namespace GestureRecognizer
