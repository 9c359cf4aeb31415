// The page's downloads: none. A page may only fetch what its own server and the browser's rules
// allow, and nothing the game downloads (ad creatives, remote values) is served with the page, so
// every request fails with a message and the game goes on with what it has, as offline.
#include "engine/net/HttpClient.h"

namespace Engine {

HttpResponse HttpClient::Get(const std::string& i_Url, const HttpOptions&) {
  HttpResponse response;
  response.error = "downloads are not available in the browser build (" + i_Url + ")";
  return response;
}

}  // namespace Engine
