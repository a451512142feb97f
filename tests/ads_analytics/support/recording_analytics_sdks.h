/*
 * Stores the arguments of analytics calls in public vectors, one for each kind of call, which
 * tests read directly. Nothing is passed on or cleared here, so entries keep their call order
 * within a vector, but the order between two vectors is not kept. Names and parameter spans are
 * copied into owned storage, because a view need not outlive the call that brought it.
 */
#pragma once

// Analytics SDKs for tests that keep every call they are given, exactly as given.
//
//   auto metrics = std::make_shared<RecordingAppMetrica>();
//   Platform::Analytics::AppMetrica::SetCurrent(metrics);
//   ...
//   EXPECT_EQ(metrics->Revenues.front().PriceMicros, 990000);

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/app_metrica.h"
#include "platform/analytics/firebase_analytics.h"

namespace Kivo::Testing {

class RecordingAppMetrica final : public Platform::Analytics::AppMetrica {
 public:
  // Json is empty for an event sent without parameters, which differs from an event sent with an
  // empty object, whose text is "{}".
  struct Event {
    std::string Name;
    std::optional<std::string> Json;
    friend bool operator==(const Event&, const Event&) = default;
  };
  struct Report {
    std::string Message;
    std::string StackTrace;
    friend bool operator==(const Report&, const Report&) = default;
  };

  bool Activate(const Platform::Analytics::AppMetricaConfig& config) override {
    Activations.push_back(config);
    // Reports success whatever the key is, so a test of a refused key needs another SDK.
    return true;
  }
  void ReportEvent(std::string_view name) override { Events.push_back({std::string(name), std::nullopt}); }
  // The parameters as their compact JSON text.
  void ReportEvent(std::string_view name, const Engine::Json& parameters) override {
    Events.push_back({std::string(name), parameters.dump()});
  }
  void ReportAdRevenue(const Platform::Analytics::AppMetricaAdRevenue& revenue) override {
    AdRevenues.push_back(revenue);
  }
  void ReportRevenue(const Platform::Analytics::AppMetricaRevenue& revenue) override { Revenues.push_back(revenue); }
  void ReportError(std::string_view message, std::string_view stackTrace) override {
    Errors.push_back({std::string(message), std::string(stackTrace)});
  }
  // Pause and resume share one vector so that their order can be checked.
  void PauseSession() override { Session.push_back("pause"); }
  void ResumeSession() override { Session.push_back("resume"); }

  std::vector<Platform::Analytics::AppMetricaConfig> Activations;
  std::vector<Event> Events;
  std::vector<Platform::Analytics::AppMetricaAdRevenue> AdRevenues;
  std::vector<Platform::Analytics::AppMetricaRevenue> Revenues;
  std::vector<Report> Errors;
  std::vector<std::string> Session;
};

class RecordingFirebaseAnalytics final : public Platform::Analytics::FirebaseAnalytics {
 public:
  struct Event {
    std::string Name;
    std::vector<Platform::Analytics::FirebaseParameter> Parameters;
    friend bool operator==(const Event&, const Event&) = default;
  };

  // Recorded with an empty list, so it looks the same as a call to the other overload with an
  // empty span.
  void LogEvent(std::string_view name) override { Events.push_back({std::string(name), {}}); }
  void LogEvent(std::string_view name, std::span<const Platform::Analytics::FirebaseParameter> parameters) override {
    Events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
  }

  std::vector<Event> Events;
};

}  // namespace Kivo::Testing
