/*
 * Runs web requests against a small HTTP server on the same machine and checks the result, status,
 * body and error text of each. A request is sent, then the fixture alternates between waiting on
 * the WebRequestModule and running application frames until it is done. The tests also cover size
 * limits, timeouts, redirects, URL rules, awaiting in a coroutine, and what happens when the
 * module is gone.
 */
#include "engine/os/web_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "engine/core/main_thread.h"
#include "engine/core/task.h"
#include "engine/os/web_request_module.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/loopback_http_server.h"

namespace Engine::Testing {
namespace {

class WebRequestTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The application must be running before the module can be added to it. The fixture keeps its
    // own pointer to the module because RunUntilDone waits on it directly.
    StartApplication();
    App().AddModule(_module);
  }

  // Runs frames until the request is done, waiting on the network in between; the
  // bound only matters if the loopback server never answers.
  bool RunUntilDone(const WebRequest& request) {
    // A steady clock keeps the bound correct when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
      // Waiting first keeps the loop from spinning while the network is quiet; the frame then lets
      // the application act on what arrived.
      _module->Wait(50);
      App().RunFrame();
    }
    return request.IsDone();
  }

  std::shared_ptr<WebRequest> Fetch(const std::string& url,
                                    std::size_t maxBytes = WebRequest::kDefaultMaxResponseBytes) {
    auto request = WebRequest::Get(url);
    // The limit is set before Send so that it is in place when the transfer begins.
    request->SetMaxResponseBytes(maxBytes);
    request->Send();
    // ASSERT cannot be used in a function that returns a value, so a request that never finishes
    // is reported here and the caller still gets it.
    EXPECT_TRUE(RunUntilDone(*request)) << url;
    return request;
  }

  std::shared_ptr<WebRequestModule> _module = std::make_shared<WebRequestModule>();
  LoopbackHttpServer _server;
};

TEST_F(WebRequestTest, ALoopbackGetSucceedsWithTheBodyAndStatus) {
  _server.Route("/hello", LoopbackHttpServer::Reply::Text("hello from the loopback"));
  auto request = WebRequest::Get(_server.Url("/hello"));
  request->Send();
  // Send only starts the transfer; without a frame in between the request must still be in
  // progress.
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(request->GetResult(), WebRequestResult::InProgress);
  ASSERT_TRUE(RunUntilDone(*request));
  EXPECT_EQ(request->GetResult(), WebRequestResult::Success);
  EXPECT_EQ(request->GetResponseCode(), 200);
  EXPECT_EQ(request->GetText(), "hello from the loopback");
  EXPECT_EQ(request->GetError(), "");
  // A finished request no longer counts as active in the module.
  EXPECT_EQ(_module->GetActiveCount(), 0u);
}

TEST_F(WebRequestTest, EveryLoopbackNameMayUsePlainHttp) {
  _server.Route("/hello", LoopbackHttpServer::Reply::Text("hi"));
  EXPECT_EQ(Fetch("http://localhost:" + std::to_string(_server.GetPort()) + "/hello")->GetText(), "hi");
  // Nothing listens on ::1 here; the point is that the request was let through.
  auto ipv6 = Fetch("http://[::1]:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/");
  EXPECT_EQ(ipv6->GetResult(), WebRequestResult::ConnectionError);
  // A refusal by the URL rules is a ConnectionError as well, so only the error text shows that the
  // connection was really tried.
  EXPECT_EQ(ipv6->GetError().find("refused except"), std::string::npos) << ipv6->GetError();
}

TEST_F(WebRequestTest, AnErrorStatusIsAProtocolErrorThatKeepsTheBody) {
  _server.Route("/missing", LoopbackHttpServer::Reply::Text("no such page", 404));
  auto request = Fetch(_server.Url("/missing"));
  EXPECT_EQ(request->GetResult(), WebRequestResult::ProtocolError);
  EXPECT_EQ(request->GetResponseCode(), 404);
  EXPECT_EQ(request->GetText(), "no such page");
  EXPECT_EQ(request->GetError(), "HTTP 404");
  EXPECT_TRUE(Captured().Contains("failed: HTTP 404"));
}

TEST_F(WebRequestTest, AClosedPortIsAConnectionError) {
  auto request = Fetch("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/");
  EXPECT_EQ(request->GetResult(), WebRequestResult::ConnectionError);
  // No response arrived, so there is no status to report.
  EXPECT_EQ(request->GetResponseCode(), 0);
  EXPECT_FALSE(request->GetError().empty());
}

TEST_F(WebRequestTest, ABodyOverTheLimitIsADataProcessingErrorWhetherOrNotItsSizeIsAnnounced) {
  const std::string body(10000, 'x');
  _server.Route("/announced", LoopbackHttpServer::Reply::Text(body));
  // A chunked reply does not state its total size in advance, so the limit has to be applied to
  // the bytes as they arrive.
  _server.Route("/chunked", LoopbackHttpServer::Reply::Chunked(body));
  for (const char* path : {"/announced", "/chunked"}) {
    auto request = Fetch(_server.Url(path), 4096);
    EXPECT_EQ(request->GetResult(), WebRequestResult::DataProcessingError) << path;
    // The part received before the limit was passed is not handed out.
    EXPECT_EQ(request->GetText(), "") << path;
    EXPECT_NE(request->GetError().find("larger than the limit of 4096 bytes"), std::string::npos)
        << request->GetError();
  }
  // Exactly at the limit is still whole.
  EXPECT_EQ(Fetch(_server.Url("/chunked"), body.size())->GetResult(), WebRequestResult::Success);
}

TEST_F(WebRequestTest, AServerThatNeverAnswersTimesOutAsAConnectionError) {
  _server.Route("/hang", LoopbackHttpServer::Reply::Hang());
  auto request = WebRequest::Get(_server.Url("/hang"));
  // Far shorter than the ten seconds of RunUntilDone, so the request's own timeout ends the wait.
  request->SetTimeout(0.2);
  request->Send();
  ASSERT_TRUE(RunUntilDone(*request));
  EXPECT_EQ(request->GetResult(), WebRequestResult::ConnectionError);
  EXPECT_NE(request->GetError().find("timed out"), std::string::npos) << request->GetError();
}

TEST_F(WebRequestTest, UrlsOutsideTheRulesAreRefusedWithoutAnyTransfer) {
  const std::string port = std::to_string(_server.GetPort());
  for (const std::string& url : std::vector<std::string>{
           "http://example.com/config.json", "HTTP://Example.com/", "http://10.0.0.1:" + port + "/",
           "ftp://127.0.0.1:" + port + "/", "file:///etc/passwd", "not a url"}) {
    auto request = WebRequest::Get(url);
    request->Send();
    // No frame has run, so the refusal must happen inside Send itself.
    EXPECT_TRUE(request->IsDone()) << url;
    EXPECT_EQ(request->GetResult(), WebRequestResult::ConnectionError) << url;
    EXPECT_FALSE(request->GetError().empty()) << url;
  }
  EXPECT_EQ(_module->GetActiveCount(), 0u);
  EXPECT_EQ(_server.GetRequestCount(), 0);
  EXPECT_TRUE(Captured().Contains("plain http is refused except to loopback hosts"));
}

TEST_F(WebRequestTest, ARedirectToPlainHttpIsNotFollowed) {
  _server.Route("/moved", LoopbackHttpServer::Reply::Redirect("http://example.com/"));
  auto request = Fetch(_server.Url("/moved"));
  EXPECT_EQ(request->GetResult(), WebRequestResult::ProtocolError);
  // The redirect reply becomes the final response, and its 302 is reported as a protocol error.
  EXPECT_EQ(request->GetResponseCode(), 302);
  EXPECT_EQ(_server.GetRequestCount(), 1);
}

TEST_F(WebRequestTest, SendAsyncCompletesOnTheMainThreadWithTheResult) {
  _server.Route("/hello", LoopbackHttpServer::Reply::Text("awaited"));
  auto request = WebRequest::Get(_server.Url("/hello"));
  std::optional<WebRequestResult> seen;
  // The lambda captures nothing and takes the request by value, so the coroutine frame keeps it
  // alive across the suspension. The result goes out through a reference, so the optional must
  // outlive the task.
  auto awaiting = [](std::shared_ptr<WebRequest> sent, std::optional<WebRequestResult>& out) -> Task<> {
    out = co_await sent->SendAsync();
  };
  Task<> task = awaiting(request, seen);
  // The coroutine is suspended at co_await and has not stored a result.
  EXPECT_FALSE(seen);
  ASSERT_TRUE(RunUntilDone(*request));
  // The frame that finished the transfer also ran the awaiting code.
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(seen, WebRequestResult::Success);
  EXPECT_EQ(request->GetText(), "awaited");
}

TEST_F(WebRequestTest, WithoutAModuleASendFailsAtOnceInsteadOfHanging) {
  StopApplication();
  // The fixture holds its own pointer, so stopping the application is not enough to destroy the
  // module.
  _module.reset();
  auto request = WebRequest::Get("https://example.com/");
  request->Send();
  // Without a module no later frame could finish the request, so the failure has to be there as
  // soon as Send returns.
  EXPECT_EQ(request->GetResult(), WebRequestResult::ConnectionError);
  EXPECT_NE(request->GetError().find("no WebRequestModule"), std::string::npos);
}

TEST_F(WebRequestTest, DroppingTheModuleAbortsTransfersUnderWay) {
  _server.Route("/hang", LoopbackHttpServer::Reply::Hang());
  auto request = WebRequest::Get(_server.Url("/hang"));
  request->Send();
  // One frame with the module in place comes first, so the request is already in its hands when
  // the application stops.
  App().RunFrame();
  StopApplication();
  _module.reset();
  // The request outlives the module through the test's pointer and must be left finished, or code
  // waiting for it would never continue.
  EXPECT_EQ(request->GetResult(), WebRequestResult::ConnectionError);
  EXPECT_NE(request->GetError().find("aborted"), std::string::npos);
}

}  // namespace
}  // namespace Engine::Testing
