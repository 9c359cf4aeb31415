// The page's requests: without threads the answer (always a failure, see HttpClient.cpp) is
// handed to the main thread's dispatcher at once and arrives at the next frame, as a finished
// download would.
#include "engine/net/HttpRequest.h"

#include "engine/core/MainThreadDispatcher.h"

namespace Engine {

HttpRequest::HttpRequest(MainThreadDispatcher& i_Dispatcher, std::string i_Url,
                         HttpOptions i_Options, Done i_Done) {
  auto response = std::make_shared<HttpResponse>(HttpClient::Get(i_Url, i_Options));
  i_Dispatcher.Enqueue([response, done = std::move(i_Done), cancelled = m_Cancelled] {
    if (!cancelled->load() && done) done(*response);
  });
  m_Done->store(true);
}

HttpRequest::~HttpRequest() { m_Cancelled->store(true); }

}  // namespace Engine
