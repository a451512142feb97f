#pragma once

// An HTTP server on 127.0.0.1 and a free port, answering from its own thread with
// fixed replies, for tests of code that fetches. Routes are set before the requests.
//
//   LoopbackHttpServer server;
//   server.Route("/config", LoopbackHttpServer::Reply::Text(R"({"ads": true})"));
//   auto request = WebRequest::Get(server.Url("/config"));

#include <memory>
#include <string>
#include <string_view>

namespace Engine::Testing {

class LoopbackHttpServer {
 public:
  struct Reply {
    static Reply Text(std::string body, int status = 200) { return {status, std::move(body), false, {}, false}; }
    static Reply Chunked(std::string body) { return {200, std::move(body), true, {}, false}; }
    static Reply Redirect(std::string location) { return {302, {}, false, std::move(location), false}; }
    static Reply Hang() { return {200, {}, false, {}, true}; }

    int Status = 200;
    std::string Body;
    // Sent in chunks with no Content-Length, so the client learns the size only as
    // the bytes arrive.
    bool SendInChunks = false;
    // A redirect target, sent as the Location header.
    std::string Location;
    // Never answers; the server lets go only when it stops.
    bool NeverAnswer = false;
  };

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  void Route(const std::string& path, Reply reply);
  int GetPort() const { return _port; }
  std::string Url(std::string_view path) const;
  // How many requests reached the server.
  int GetRequestCount() const;

  // A loopback port on which nothing listens.
  static int ClosedPort();

 private:
  struct State;
  std::unique_ptr<State> _state;
  int _port = 0;
};

}  // namespace Engine::Testing
