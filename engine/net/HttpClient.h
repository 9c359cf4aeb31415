// Plain HTTP(S) GET downloads: one request, its status and body, with a time-out and a cap on
// the body's size (a body that grows past it is cut off and reported as an error). Only http and
// https addresses are fetched, redirects included. Blocking: run it off the main thread
// (HttpRequest does).
#pragma once

#include <cstddef>
#include <string>

namespace Engine {

struct HttpResponse {
  // True only for a complete body with a 2xx status.
  bool ok = false;
  long status = 0;
  std::string body;
  // Why it failed: the transfer's error, "HTTP <status>", or "body larger than N bytes".
  std::string error;
};

struct HttpOptions {
  long timeoutSeconds = 30;
  size_t maxBodyBytes = 64u * 1024u * 1024u;
};

class HttpClient {
 public:
  static HttpResponse Get(const std::string& i_Url, const HttpOptions& i_Options = {});
};

}  // namespace Engine
