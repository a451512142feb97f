/*
 * Checks what makes two Actions equal, what calling one does once its target is gone, and how an
 * Event stores, removes and calls them. The listeners append "name.Method value" to a shared Log,
 * so comparing that Log shows which handlers ran, in what order and with what argument. Plain
 * listeners serve the equality and ordering tests. The LiveTarget and component listeners are
 * destroyed before a later Invoke, to show that their handlers are skipped yet stay counted in the
 * Event.
 */
#include "engine/core/action.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/console/capture_sink.h"
#include "engine/core/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

using Log = std::vector<std::string>;

class Listener {
 public:
  Listener(std::string name, Log& log) : _name(std::move(name)), _log(log) {}
  virtual ~Listener() = default;

  void OnValue(int value) { _log.push_back(_name + ".OnValue " + std::to_string(value)); }
  void OnOther(int value) { _log.push_back(_name + ".OnOther " + std::to_string(value)); }
  virtual void OnVirtual(int value) { _log.push_back(_name + ".OnVirtual " + std::to_string(value)); }

  Action<int> ValueHandler() { return ENGINE_ACTION(&Listener::OnValue); }
  Action<int> OtherHandler() { return ENGINE_ACTION(&Listener::OnOther); }
  Action<int> VirtualHandler() { return ENGINE_ACTION(&Listener::OnVirtual); }

 private:
  std::string _name;
  // Held by reference, so the Log must outlive the listener; a copied listener writes to the same
  // Log.
  Log& _log;
};

class DerivedListener final : public Listener {
 public:
  using Listener::Listener;
  // Multiplying by ten makes the override visible in the log: a call with 2 is written as
  // "derived.OnVirtual 20".
  void OnVirtual(int value) override { Listener::OnVirtual(value * 10); }
  Action<int> InheritedHandler() { return ENGINE_ACTION(&Listener::OnValue); }
};

// A component whose handlers are its own methods, or a non-engine base's.
class ListeningComponent final : public Component, public Listener {
 public:
  // AddComponent passes no arguments here, so the log can't be handed in from the test; a static
  // one takes its place and the fixture clears it before each test.
  ListeningComponent() : Listener("component", s_log) {}
  static inline Log s_log;

  void OnOwn(int value) { s_log.push_back("component.OnOwn " + std::to_string(value)); }
  Action<int> OwnHandler() { return ENGINE_ACTION(&ListeningComponent::OnOwn); }
  Action<int> BaseHandler() { return ENGINE_ACTION(&Listener::OnValue); }
};

// A plain object (no engine object) whose handlers can tell that it is gone.
class TrackedListener final : public LiveTarget, public Listener {
 public:
  using Listener::Listener;
  // Logs through OnValue with a factor of 100, so Invoke(1) writes 100 for this handler and 1 for
  // a directly subscribed OnValue.
  void OnOwn(int value) { OnValue(value * 100); }
  Action<int> OwnHandler() { return ENGINE_ACTION(&TrackedListener::OnOwn); }
};

TEST(ActionTest, ActionsAreEqualByTargetAndMethod) {
  Log log;
  Listener first("first", log);
  Listener second("second", log);
  const Action<int> value = first.ValueHandler();
  EXPECT_EQ(value, first.ValueHandler());
  EXPECT_EQ(value.Name(), "OnValue");
  EXPECT_FALSE(value == first.OtherHandler());
  EXPECT_FALSE(value == second.ValueHandler());
  EXPECT_EQ(first.VirtualHandler(), first.VirtualHandler());
  EXPECT_FALSE(first.VirtualHandler() == value);

  DerivedListener derived("derived", log);
  // The same base method on the same object gives equal actions, whether the handler was made in
  // the derived class or in the base.
  EXPECT_EQ(derived.InheritedHandler(), derived.ValueHandler());
  // The action was built in the base from &Listener::OnVirtual, yet the call still dispatches to
  // the override.
  derived.VirtualHandler()(2);
  value(1);
  EXPECT_EQ(log, (Log{"derived.OnVirtual 20", "first.OnValue 1"}));
}

TEST(ActionTest, ALambdaEqualsOnlyItsCopies) {
  int calls = 0;
  const auto body = [&calls](int value) { calls += value; };
  const Action<int> lambda{body};
  const Action<int> copy = lambda;
  // Built from the same body as the first action but separately, so it is a different handler;
  // equality follows copying, not the lambda's code.
  const Action<int> other{body};
  EXPECT_EQ(lambda, copy);
  EXPECT_FALSE(lambda == other);
  EXPECT_EQ(lambda.Name(), "Lambda");
  Log log;
  Listener listener("listener", log);
  EXPECT_FALSE(lambda == listener.ValueHandler());
  copy(3);
  EXPECT_EQ(calls, 3);
  const Action<int> empty;
  EXPECT_FALSE(static_cast<bool>(empty));
  // Calling an empty action must simply return.
  empty(1);
}

TEST(EventTest, UnsubscribeRemovesTheMostRecentlyAddedEqualHandler) {
  Log log;
  Listener a("a", log);
  Listener b("b", log);
  Event<int> event;
  event.Subscribe(a.ValueHandler());
  event.Subscribe(b.ValueHandler());
  event.Subscribe(a.ValueHandler());
  event.Subscribe(a.OtherHandler());
  // Takes out the third entry and leaves a.OnValue, b.OnValue, a.OnOther. Removing the first one
  // instead would make the log start with b.
  event.Unsubscribe(a.ValueHandler());
  // This handler was never subscribed, so the count stays at 3.
  event.Unsubscribe(b.OtherHandler());
  EXPECT_EQ(event.Count(), 3u);
  event.Invoke(1);
  event.Unsubscribe(a.OtherHandler());
  event.Unsubscribe(a.OtherHandler());
  event.Invoke(2);
  EXPECT_EQ(log, (Log{"a.OnValue 1", "b.OnValue 1", "a.OnOther 1", "a.OnValue 2", "b.OnValue 2"}));
}

TEST(EventTest, InvokeCallsTheHandlersSubscribedWhenItStarted) {
  Log log;
  Listener a("a", log);
  Listener b("b", log);
  Event<int> event;
  // Changes the event while it is being invoked: b is removed but still gets 1, and a.OnOther is
  // added but first hears 2.
  const Action<int> rewire{[&](int) {
    event.Unsubscribe(b.ValueHandler());
    event.Subscribe(a.OtherHandler());
  }};
  event.Subscribe(rewire);
  event.Subscribe(b.ValueHandler());
  event.Invoke(1);
  // Without this the second Invoke would run the rewiring again and subscribe a.OtherHandler once
  // more.
  event.Unsubscribe(rewire);
  event.Invoke(2);
  EXPECT_EQ(log, (Log{"b.OnValue 1", "a.OnOther 2"}));
}

TEST(ActionTest, AHandlerOnAGonePlainObjectIsNeverCalledAndADebugBuildSaysSo) {
  const auto capture = CaptureSink::Install();
  Log log;
  Event<int> event;
  auto listener = std::make_unique<TrackedListener>("tracked", log);
  event.Subscribe(listener->OwnHandler());
  event.Subscribe(listener->ValueHandler());  // a method of its other base
  event.Subscribe(listener->OtherHandler());
  event.Unsubscribe(listener->OtherHandler());
  event.Invoke(1);
  // From here both remaining handlers point at a destroyed object; Invoke(2) must add nothing to
  // the log.
  listener.reset();
  event.Invoke(2);

  EXPECT_EQ(log, (Log{"tracked.OnValue 100", "tracked.OnValue 1"}));
  EXPECT_EQ(event.Count(), 2u);
#ifndef NDEBUG
  // One line is expected per skipped handler, naming the full type even for OnValue, which belongs
  // to the Listener base.
  EXPECT_EQ(capture->Lines(LogChannel::Error),
            (Log{"Handler 'OnOwn' of a destroyed 'TrackedListener' not called: unsubscribe it before its owner is gone",
                 "Handler 'OnValue' of a destroyed 'TrackedListener' not called: unsubscribe it before its owner is "
                 "gone"}));
#else
  EXPECT_TRUE(capture->Lines().empty());
#endif
}

TEST(ActionTest, ACopyOfAPlainObjectLivesOnItsOwn) {
  Log log;
  auto original = std::make_unique<TrackedListener>("tracked", log);
  auto copy = std::make_unique<TrackedListener>(*original);
  // Bound to the copy, so destroying the original must not silence it.
  const Action<int> onCopy = copy->OwnHandler();
  original.reset();
  onCopy(1);
  EXPECT_EQ(log, (Log{"tracked.OnValue 100"}));
}

class ActionLifetimeTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The log is static and would otherwise carry lines over from an earlier test.
    ListeningComponent::s_log.clear();
    StartApplication();
  }
};

TEST_F(ActionLifetimeTest, AnActionWhoseTargetObjectIsGoneDoesNothing) {
  Event<int> event;
  auto* listener = GameObject::Create("Listener")->AddComponent<ListeningComponent>();
  event.Subscribe(listener->OwnHandler());
  event.Subscribe(listener->BaseHandler());
  event.Invoke(1);
  // Takes effect when the frame ends, so Invoke(2) still reaches the component and Invoke(3),
  // after RunFrame, does not.
  Destroy(listener->GetGameObject());
  event.Invoke(2);
  App().RunFrame();
  event.Invoke(3);
  // Destroyed objects live to the end of the frame.
  EXPECT_EQ(ListeningComponent::s_log,
            (Log{"component.OnOwn 1", "component.OnValue 1", "component.OnOwn 2", "component.OnValue 2"}));
  EXPECT_EQ(event.Count(), 2u);
}

}  // namespace
}  // namespace Engine::Testing
