// GET over libcurl, with the protocol, size and time limits.
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

namespace Engine {
namespace {

// Fetches a URL in one blocking transfer, during which libcurl hands each received chunk to
// writeBody, which appends it to the response through a Sink. The Sink can live on Get's stack
// because the transfer ends before Get returns. Its overflow flag tells Get that the cap, not the
// network, stopped the transfer.
struct Sink {
  std::string* body;
  size_t cap;
  bool overflow = false;
};

// With a cap of 10 and 8 bytes held, a chunk of 4 is refused whole, while one of 2 still fits.
size_t writeBody(char* i_Data, size_t i_Size, size_t i_Count, void* i_Sink) {
  auto* sink = static_cast<Sink*>(i_Sink);
  const size_t bytes = i_Size * i_Count;
  if (sink->body->size() + bytes > sink->cap) {
    sink->overflow = true;
    return 0;  // makes the transfer stop with a write error
  }
  sink->body->append(i_Data, bytes);
  return bytes;
}

// Get may run on several threads at once, so libcurl's global set-up is guarded to happen once.
void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpResponse HttpClient::Get(const std::string& i_Url, const HttpOptions& i_Options) {
  HttpResponse response;
  if (i_Url.rfind("http://", 0) != 0 && i_Url.rfind("https://", 0) != 0) {
    response.error = "only http and https addresses are fetched";
    return response;
  }
  globalInit();
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    response.error = "the transfer could not be set up";
    return response;
  }
  Sink sink{&response.body, i_Options.maxBodyBytes};
  curl_easy_setopt(curl, CURLOPT_URL, i_Url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, i_Options.timeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, i_Options.timeoutSeconds);
  // Keeps libcurl's time-outs from relying on signals, which do not suit a process with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  curl_easy_cleanup(curl);

  // Tested before code, which would give only a general write error here.
  if (sink.overflow) {
    response.error = "body larger than " + std::to_string(i_Options.maxBodyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    response.error = curl_easy_strerror(code);
  } else if (response.status < 200 || response.status >= 300) {
    response.error = "HTTP " + std::to_string(response.status);
  } else {
    response.ok = true;
  }
  // Drops a partial body or the page sent with an error status.
  if (!response.ok) response.body.clear();
  return response;
}

}  // namespace Engine
