// One GET on its own thread; the answer is handed to a callback on the main thread through the
// world's dispatcher. Destroying the request before the answer drops the callback (the thread is
// joined, so nothing outlives its owner).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"

namespace Engine {

class MainThreadDispatcher;

class HttpRequest {
 public:
  using Done = std::function<void(const HttpResponse&)>;

  HttpRequest(MainThreadDispatcher& i_Dispatcher, std::string i_Url, HttpOptions i_Options,
              Done i_Done);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool IsDone() const { return m_Done->load(); }

 private:
  std::shared_ptr<std::atomic<bool>> m_Done = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> m_Cancelled = std::make_shared<std::atomic<bool>>(false);
  std::thread m_Thread;
};

}  // namespace Engine
