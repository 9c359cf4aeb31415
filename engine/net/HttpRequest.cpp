// The download thread and the hand-over of its answer.
#include "engine/net/HttpRequest.h"

#include "engine/core/MainThreadDispatcher.h"

namespace Engine {

// Fetches on a new thread, then queues a callback that shares the response and the cancel flag, so
// it can still run, doing nothing, after the request is gone. The dispatcher is held by reference
// and must outlive the thread.
HttpRequest::HttpRequest(MainThreadDispatcher& i_Dispatcher, std::string i_Url,
                         HttpOptions i_Options, Done i_Done) {
  m_Thread = std::thread([&i_Dispatcher, url = std::move(i_Url), options = i_Options,
                          done = std::move(i_Done), finished = m_Done, cancelled = m_Cancelled] {
    auto response = std::make_shared<HttpResponse>(HttpClient::Get(url, options));
    if (!cancelled->load()) {
      i_Dispatcher.Enqueue([response, done, cancelled] {
        if (!cancelled->load() && done) done(*response);
      });
    }
    finished->store(true);
  });
}

HttpRequest::~HttpRequest() {
  // Set before the join, which waits for a running transfer to end.
  m_Cancelled->store(true);
  if (m_Thread.joinable()) m_Thread.join();
}

}  // namespace Engine
