/*
 * Runs the country checker against a loopback HTTP server and checks its matching, its log lines
 * and its effect on start-up. Start gives the server one reply, points the settings at it and sets
 * up the project with a journalling service registered behind the checker. As that service goes
 * past Inject only when the checker is done, RunUntilReady runs frames until it is ready. Failed
 * fetches must leave one line and let start-up go on.
 */
#include "ads_analytics/country_checker/country_checker_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "engine/os/web_request_module.h"
#include "tests/common/journal_services.h"
#include "tests/common/loopback_http_server.h"
#include "tests/common/project_scope_fixture.h"

namespace Kivo::Testing {
namespace {

using Engine::Testing::LoopbackHttpServer;
using Services::CountryChecker::CountryCheckerService;
using Services::CountryChecker::ICountryCheckerService;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Reply = LoopbackHttpServer::Reply;

class CountryCheckerServiceTest : public ProjectScopeFixture {
 protected:
  // The services write into the journal, so they go before it does.
  ~CountryCheckerServiceTest() override { EndProject(); }

  // The settings point at the loopback server's /json, with a short time limit so that
  // an answer that never comes is given up quickly.
  std::shared_ptr<CountryCheckerService> Start(Reply reply, bool debug = true) {
    // A path of its own for every answer: a route, once set, stays.
    const std::string path = "/json" + std::to_string(++_answers);
    server.Route(path, std::move(reply));
    // The cases for a missing and a huge answer depend on these two limits: the first is given up
    // after 0.2 seconds, the second has more than 10000 bytes against 4096.
    WriteResource("Kivo/CountryCheckerSettings.json", R"({"Debug": )" + std::string(debug ? "true" : "false") +
                                                          R"(, "URL": ")" + server.Url(path) +
                                                          R"(", "TimeoutSeconds": 0.2, "MaxResponseBytes": 4096})");
    return StartChecker();
  }

  // Expects the settings file to be written already. The web request module is added before the
  // project is set up, so that it is there for the checker's request, and the journalling service
  // is registered after the checker, so that it has to wait for it.
  std::shared_ptr<CountryCheckerService> StartChecker() {
    StartApplication();
    module = std::make_shared<Engine::WebRequestModule>();
    App().AddModule(module);
    auto checker = Register<ICountryCheckerService>(std::make_shared<CountryCheckerService>());
    next = Register<IFirstService>(std::make_shared<JournalService<IFirstService>>("Next", journal));
    SetUpProject();
    return checker;
  }

  // The service's own lines; failed requests also leave the engine's warning.
  std::vector<std::string> Lines() { return Captured().Lines(Engine::LogChannel::Info); }

  // Runs frames, waiting on the network in between, until the project is set up; the
  // bound only matters if the request were never finished.
  void RunUntilReady() {
    // A steady clock keeps the limit at ten seconds even if the system's time is changed
    // meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!next->IsReady() && std::chrono::steady_clock::now() < deadline) {
      module->Wait(50);
      App().RunFrame();
    }
    // A failed ASSERT leaves this helper, not the test that called it, so the caller's own checks
    // still run.
    ASSERT_TRUE(next->IsReady());
  }

  LoopbackHttpServer server;
  std::shared_ptr<Engine::WebRequestModule> module;
  Journal journal;
  std::shared_ptr<JournalService<IFirstService>> next;

 private:
  int _answers = 0;
};

TEST_F(CountryCheckerServiceTest, TheAnswersCountryIsMatchedExactlyAgainstTargetAndList) {
  auto checker = Start(Reply::Text(R"({"ip": "203.0.113.7", "city": "Kazan", "country": "RU", "loc": "55.8,49.1"})"));
  // No frame has been run since the set-up, so the answer cannot have been dealt with yet.
  EXPECT_FALSE(checker->IsReady());
  EXPECT_THAT(journal, ElementsAre("Next.Inject")) << "the next service waits for the answer";
  RunUntilReady();
  // The settings written by Start name no target, so this is a match with the default target
  // country.
  EXPECT_TRUE(checker->IsTargetMatch());
  // Case matters: "ru" does not match "RU". An empty list matches nothing.
  EXPECT_FALSE(checker->IsListMatch({"ru"}));
  EXPECT_TRUE(checker->IsListMatch({"DE", "RU"}));
  EXPECT_FALSE(checker->IsListMatch({}));
  EXPECT_THAT(Lines(), ElementsAre("User Country: 'RU'"));
  // The four questions above were answered from the stored country, without another request.
  EXPECT_EQ(server.GetRequestCount(), 1);
}

TEST_F(CountryCheckerServiceTest, AnAnswerWithoutACountryMatchesNothing) {
  // A valid object without a country counts as a successful fetch: the line is the usual one with
  // an empty name, not an error.
  auto checker = Start(Reply::Text(R"({"ip": "203.0.113.7", "bogon": true})"));
  RunUntilReady();
  EXPECT_FALSE(checker->IsTargetMatch());
  EXPECT_FALSE(checker->IsListMatch({"RU"}));
  EXPECT_TRUE(checker->IsListMatch({""})) << "only an empty entry matches the unknown country";
  EXPECT_THAT(Lines(), ElementsAre("User Country: ''"));
}

TEST_F(CountryCheckerServiceTest, EveryFailedFetchIsOneLineEvenWithoutDebugAndStartUpGoesOn) {
  // Error holds the words that tell a case apart. Where it is just the common beginning, the exact
  // reason is left open.
  const struct {
    const char* Name;
    Reply Answer;
    const char* Error;
  } cases[] = {
      {"not JSON", Reply::Text("<html><body>Too many requests</body></html>"), "Error fetching location data: "},
      {"an array", Reply::Text(R"(["RU"])"), "an object"},
      {"a number for a country", Reply::Text(R"({"country": 643})"), "'country'"},
      {"cut off", Reply::Text(R"({"country": "R)"), "Error fetching location data: "},
      {"huge", Reply::Chunked(R"({"country": "RU", "pad": ")" + std::string(10000, 'x') + "\"}"),
       "larger than the limit of 4096 bytes"},
      {"an error status", Reply::Text(R"({"country": "RU"})", 429), "Error fetching location data: HTTP 429"},
      {"no answer at all", Reply::Hang(), "timed out"},
  };
  for (const auto& [name, answer, error] : cases) {
    // Debug is off here, so the one line expected below does not depend on that switch.
    auto checker = Start(answer, false);
    RunUntilReady();
    EXPECT_THAT(Lines(), ElementsAre(HasSubstr("Error fetching location data: "))) << name;
    EXPECT_THAT(Lines(), ElementsAre(HasSubstr(error))) << name;
    EXPECT_FALSE(checker->IsTargetMatch()) << name;
    EXPECT_FALSE(checker->IsListMatch({"RU"})) << name;
    // The later service went through all its steps, so the failure did not hold up the start.
    EXPECT_THAT(journal, ElementsAre("Next.Inject", "Next.InitAsync", "Next.Initialised")) << name;
    // The checks ask for exact lists, so each case has to begin with an empty journal and log.
    Restart();
    journal.clear();
    Captured().Clear();
  }
}

TEST_F(CountryCheckerServiceTest, NothingListeningIsAConnectionFailure) {
  // Calls StartChecker directly, because Start would write the server's own address into the
  // settings. Time limit and debug flag are not given and keep their defaults.
  WriteResource("Kivo/CountryCheckerSettings.json",
                R"({"URL": "http://127.0.0.1:)" + std::to_string(LoopbackHttpServer::ClosedPort()) + R"(/json"})");
  auto checker = StartChecker();
  RunUntilReady();
  EXPECT_THAT(Lines(), ElementsAre(HasSubstr("Error fetching location data: ")));
  EXPECT_FALSE(checker->IsTargetMatch());
}

}  // namespace
}  // namespace Kivo::Testing
