/*
 * Subscribes callbacks to the event bus, raises signals and checks both the calls made and the
 * lines logged. Callbacks append to one shared list of strings, which makes their order visible.
 * The bus keeps its lists by the simple name of the signal type, so two types called AdsEvent in
 * different namespaces meet in one list; several tests depend on that. Debug is switched on in the
 * settings, as the add, remove and invoke lines are compared too.
 */
#include "framework/event_bus/event_bus_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/services/service_base.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {
namespace {

using Services::EventBus::EventBusService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct AdsEvent {
  int Code = 0;
};

namespace other {
// Shares its simple name with the signal above, and so its list.
struct AdsEvent {
  std::string Text;
};
}  // namespace other

class Listener {
 public:
  explicit Listener(std::vector<std::string>& calls) : _calls(calls) {}
  void OnAdsEvent(const AdsEvent& signal) { _calls.push_back("A" + std::to_string(signal.Code)); }
  void OnAdsEventAgain(const AdsEvent& signal) { _calls.push_back("B" + std::to_string(signal.Code)); }
  void OnOtherAdsEvent(const other::AdsEvent& signal) { _calls.push_back("other " + signal.Text); }

  // Builds a new action at each call. Unsubscribing therefore works by comparing object and
  // method, not by keeping the first action.
  Engine::Action<const AdsEvent&> A() { return ENGINE_ACTION(&Listener::OnAdsEvent); }
  Engine::Action<const AdsEvent&> B() { return ENGINE_ACTION(&Listener::OnAdsEventAgain); }
  Engine::Action<const other::AdsEvent&> Other() { return ENGINE_ACTION(&Listener::OnOtherAdsEvent); }

 private:
  std::vector<std::string>& _calls;
};

// Subscribes when made and never unsubscribes.
class ForgetfulService final : public Services::ServiceBase {
 public:
  ForgetfulService(EventBusService& bus, std::vector<std::string>& calls) : _calls(calls) {
    // The bus outlives this object in the test, so its list still has an entry for an owner that
    // is gone.
    bus.Subscribe<AdsEvent>(ENGINE_ACTION(&ForgetfulService::OnAdsEvent));
  }
  void OnAdsEvent(const AdsEvent& signal) { _calls.push_back("forgetful " + std::to_string(signal.Code)); }

 private:
  std::vector<std::string>& _calls;
};

class EventBusServiceTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    WriteResource("Kivo/EventBusSettings.json", R"({"Debug": true})");
    StartApplication();
    bus = std::make_unique<EventBusService>();
  }

  std::vector<std::string> calls;
  // Holds a reference to the list above, so that list must be declared first.
  Listener listener{calls};
  std::unique_ptr<EventBusService> bus;
};

TEST_F(EventBusServiceTest, CallbacksRunInSubscriptionOrderWithTheirLines) {
  bus->Subscribe<AdsEvent>(listener.A());
  bus->Subscribe<AdsEvent>(listener.B());
  bus->Invoke(AdsEvent{7});
  EXPECT_THAT(calls, ElementsAre("A7", "B7"));
  // The first subscription creates the signal's list and the second joins it, hence the two
  // different wordings.
  EXPECT_THAT(Captured().Lines(), ElementsAre("Add new signal 'AdsEvent' with callback 'OnAdsEvent'",
                                              "Add callback 'OnAdsEventAgain' to signal 'AdsEvent'",
                                              "Invoke callback 'OnAdsEvent' for signal 'AdsEvent'",
                                              "Invoke callback 'OnAdsEventAgain' for signal 'AdsEvent'"));
}

TEST_F(EventBusServiceTest, AFreshlyMadeEqualCallbackUnsubscribesTheFirstMatch) {
  bus->Subscribe<AdsEvent>(listener.A());
  bus->Subscribe<AdsEvent>(listener.B());
  bus->Subscribe<AdsEvent>(listener.A());
  bus->Unsubscribe<AdsEvent>(listener.A());
  bus->Invoke(AdsEvent{1});
  // The list was A, B, A. Removing the first match leaves B, A; removing the last would have given
  // A1, B1.
  EXPECT_THAT(calls, ElementsAre("B1", "A1"));
}

TEST_F(EventBusServiceTest, AnEmptiedSignalCallsNothingAndReportsNothing) {
  bus->Subscribe<AdsEvent>(listener.A());
  bus->Unsubscribe<AdsEvent>(listener.A());
  Captured().Clear();
  // The emptied list is still known to the bus, so this is silent, unlike a signal that never had
  // a subscriber.
  bus->Invoke(AdsEvent{1});
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(Captured().Lines(), IsEmpty());
}

TEST_F(EventBusServiceTest, UnsubscribingAStrangerStillWritesTheRemoveLine) {
  bus->Subscribe<AdsEvent>(listener.A());
  Captured().Clear();
  bus->Unsubscribe<AdsEvent>(listener.B());
  bus->Invoke(AdsEvent{2});
  EXPECT_THAT(calls, ElementsAre("A2"));
  // Only the first line is compared, since the Invoke after it logs a line of its own. The remove
  // line is written even though B was never in the list.
  EXPECT_EQ(Captured().Lines().front(), "Remove callback 'OnAdsEventAgain' from signal 'AdsEvent'");
}

TEST_F(EventBusServiceTest, UnknownSignalsAreReportedAsErrors) {
  // Nothing has subscribed yet, so there is no list under this name, and both calls log an error
  // and return.
  bus->Invoke(AdsEvent{1});
  bus->Unsubscribe<AdsEvent>(listener.A());
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("No subscribers found for signal 'AdsEvent'",
                          "Cannot unsubscribe: no callbacks found for signal 'AdsEvent'"));
}

TEST_F(EventBusServiceTest, ACallbackOfAnotherTypeUnderTheSameNameIsSkippedWithAnError) {
  bus->Subscribe<other::AdsEvent>(listener.Other());
  // Joins the list that the other type opened, behind a callback that cannot take this signal.
  bus->Subscribe<AdsEvent>(listener.A());
  Captured().Clear();
  bus->Invoke(AdsEvent{3});
  // The mismatched entry comes first, yet the walk goes on and still reaches A.
  EXPECT_THAT(calls, ElementsAre("A3"));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("Invalid callback in the list for signal 'AdsEvent'"));
}

TEST_F(EventBusServiceTest, AFailingCallbackStopsTheWalkAndReachesTheCaller) {
  bus->Subscribe<AdsEvent>(Engine::Action<const AdsEvent&>([](const AdsEvent&) { throw std::runtime_error("boom"); }));
  bus->Subscribe<AdsEvent>(listener.A());
  // The exception passes through Invoke unchanged, and A, which is next in the list, is never
  // reached.
  EXPECT_THROW(bus->Invoke(AdsEvent{4}), std::runtime_error);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(EventBusServiceTest, ACallbackMayRaiseAnotherSignalWhichRunsFirst) {
  bus->Subscribe<other::AdsEvent>(listener.Other());
  // Both signals share one list: Other, this lambda, A. The inner Invoke walks the same list but
  // runs only Other, because the lambda and A take the other type; that also keeps the lambda from
  // calling itself without end.
  bus->Subscribe<AdsEvent>(Engine::Action<const AdsEvent&>(
      [this](const AdsEvent& signal) { bus->Invoke(other::AdsEvent{"from " + std::to_string(signal.Code)}); }));
  bus->Subscribe<AdsEvent>(listener.A());
  bus->Invoke(AdsEvent{5});
  // The inner signal is finished before the outer walk moves on to A.
  EXPECT_THAT(calls, ElementsAre("other from 5", "A5"));
}

TEST_F(EventBusServiceTest, AServiceThatForgotToUnsubscribeIsNotCalledOnceItIsGone) {
  auto forgetful = std::make_unique<ForgetfulService>(*bus, calls);
  bus->Subscribe<AdsEvent>(listener.A());
  bus->Invoke(AdsEvent{1});
  // Destroys the owner without unsubscribing; the bus must pass over its entry and still call A.
  forgetful.reset();
  Captured().Clear();
  bus->Invoke(AdsEvent{2});
  EXPECT_THAT(calls, ElementsAre("forgetful 1", "A1", "A2"));
#ifndef NDEBUG
  // The error line is checked only in builds without NDEBUG; that the call is skipped is checked
  // in every build.
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("Handler 'OnAdsEvent' of a destroyed 'ForgetfulService' not called: unsubscribe it before "
                          "its owner is gone"));
#endif
}

}  // namespace
}  // namespace Kivo::Testing
