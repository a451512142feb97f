/*
 * Runs an httplib server on a loopback port and a thread of its own. The constructor binds, starts
 * the thread and waits for the accept loop; Route installs handlers that count each request and
 * then play back a fixed Reply. Handlers and the thread reach the heap-allocated State through a
 * raw pointer, so the destructor has to release hanging handlers, stop the server and join the
 * thread before State goes away.
 */
#include "tests/common/loopback_http_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Engine::Testing {

struct LoopbackHttpServer::State {
  httplib::Server Server;
  std::thread Thread;
  std::atomic<int> Requests{0};
  std::mutex Lock;
  std::condition_variable Released;
  bool Stopping = false;
};

LoopbackHttpServer::LoopbackHttpServer() : _state(std::make_unique<State>()) {
  // One request per connection: nothing lingers in keep-alive when the server stops.
  _state->Server.set_keep_alive_max_count(1);
  _port = _state->Server.bind_to_any_port("127.0.0.1");
  if (_port <= 0) throw std::runtime_error("the loopback test server could not bind a port");
  _state->Thread = std::thread([state = _state.get()] { state->Server.listen_after_bind(); });
  // The socket already listens, so requests would queue; waiting for the accept loop
  // only keeps the first request from racing a slow thread start.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!_state->Server.is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    // Set under the lock that NeverAnswer handlers wait with, so none can miss the wake-up between
    // testing Stopping and falling asleep.
    std::lock_guard lock(_state->Lock);
    _state->Stopping = true;
  }
  _state->Released.notify_all();
  // Hanging handlers must be let go before this: the server's thread waits for its running
  // handlers to end, and join waits for that thread.
  _state->Server.stop();
  _state->Thread.join();
}

void LoopbackHttpServer::Route(const std::string& path, Reply reply) {
  _state->Server.Get(path, [state = _state.get(), reply](const httplib::Request&, httplib::Response& response) {
    ++state->Requests;
    if (reply.NeverAnswer) {
      std::unique_lock lock(state->Lock);
      state->Released.wait(lock, [state] { return state->Stopping; });
      return;
    }
    response.status = reply.Status;
    if (!reply.Location.empty()) response.set_header("Location", reply.Location);
    if (!reply.SendInChunks) {
      response.set_content(reply.Body, "text/plain");
      return;
    }
    // The body is copied into the provider because httplib calls it after the handler has
    // returned. Each call sends at most 4096 bytes: 10000 go out as 4096, 4096 and 1808, and the
    // call at offset 10000 ends the response.
    auto chunks = [body = reply.Body](std::size_t offset, httplib::DataSink& sink) {
      constexpr std::size_t kChunk = 4096;
      if (offset < body.size()) {
        sink.write(body.data() + offset, std::min(kChunk, body.size() - offset));
      } else {
        sink.done();
      }
      return true;
    };
    response.set_chunked_content_provider("text/plain", chunks);
  });
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

int LoopbackHttpServer::GetRequestCount() const { return _state->Requests; }

// Port 0 in the zeroed address lets the system pick a free port, which getsockname reads back. The
// socket is closed without ever listening, so connections are refused as long as nothing else
// takes the port.
int LoopbackHttpServer::ClosedPort() {
  const int socketHandle = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  const bool bound = bind(socketHandle, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                     getsockname(socketHandle, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  close(socketHandle);
  if (!bound) throw std::runtime_error("no free loopback port found");
  return ntohs(address.sin_port);
}

}  // namespace Engine::Testing
