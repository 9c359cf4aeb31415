// A tiny HTTP server on 127.0.0.1 for download tests: started by the test on a free port, it
// answers each path with a scripted reply (status and body, or a body cut off mid-way) and stops
// when destroyed.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace NetTests {

// Runs a small server on its own thread, which takes one connection at a time, reads the request
// head, looks up the path and sends the scripted reply. The constructor listens before it starts
// the thread, so Url has its port and clients can connect as soon as the object exists. The test
// thread adds replies with Set while the server thread reads them, and m_Mutex guards that map.
// The destructor raises m_Stop and joins the thread.
class LocalHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    // Announce the whole body but close the connection after this many bytes (-1: send all).
    long cutAfter = -1;
  };

  LocalHttpServer() {
    m_Listen = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(m_Listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname then reports which.
    address.sin_port = 0;
    ::bind(m_Listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_Listen, 8);
    socklen_t length = sizeof address;
    ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&address), &length);
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    m_Stop = true;
    // The join comes before the close, so the thread never polls a descriptor that is already
    // closed.
    m_Thread.join();
    ::close(m_Listen);
  }

  void Set(const std::string& i_Path, Reply i_Reply) {
    std::lock_guard lock(m_Mutex);
    m_Replies[i_Path] = std::move(i_Reply);
  }
  std::string Url(const std::string& i_Path) const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + i_Path;
  }

 private:
  void Serve() {
    while (!m_Stop) {
      pollfd waiting{m_Listen, POLLIN, 0};
      // The 20 ms limit brings the loop back to check m_Stop even when nobody connects.
      if (::poll(&waiting, 1, 20) <= 0) continue;
      const int client = ::accept(m_Listen, nullptr, nullptr);
      if (client < 0) continue;
      Answer(client);
      ::close(client);
    }
  }
  void Answer(int i_Client) {
    std::string request;
    char buffer[1024];
    // The whole text is searched after each read, since the blank line ending the head may arrive
    // split over two.
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(i_Client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.append(buffer, static_cast<size_t>(n));
    }
    // In "GET /ok HTTP/1.1" the first space is at 3, so the path starts at 4 and runs up to the
    // space at 7.
    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    // Sent for a path that no Set call has scripted.
    Reply reply{404, "not found", -1};
    {
      // The reply is copied under the lock and sent after its release, so a slow client does not
      // hold up Set.
      std::lock_guard lock(m_Mutex);
      if (auto it = m_Replies.find(path); it != m_Replies.end()) reply = it->second;
    }
    // The length is that of the full body even when cutAfter shortens it, which is how the client
    // can tell that bytes are lacking.
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) +
                      " X\r\nContent-Length: " + std::to_string(reply.body.size()) +
                      "\r\nConnection: close\r\n\r\n";
    out += reply.cutAfter >= 0 ? reply.body.substr(0, static_cast<size_t>(reply.cutAfter))
                               : reply.body;
    size_t sent = 0;
    while (sent < out.size()) {
      // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a connection
      // closed by the client into an error return; otherwise SIGPIPE could end the test process.
      const ssize_t n = ::send(i_Client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  int m_Listen = -1;
  int m_Port = 0;
  std::atomic<bool> m_Stop{false};
  std::mutex m_Mutex;
  std::map<std::string, Reply> m_Replies;
  std::thread m_Thread;
};

}  // namespace NetTests
