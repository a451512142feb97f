/*
 * Checks analytics events against the naming and size rules and writes what survives to a trail.
 * LogEvent drops an event outright for a bad name; otherwise it sorts the parameters into kept,
 * faulty and past the limit, then adds the first fault to the logged object. Each refusal is
 * reported on the console, whether or not there is a trail.
 */
#include "platform/analytics/simulated_firebase_analytics.h"

#include <fmt/format.h>

#include <optional>

#include "engine/console/console.h"
#include "platform/analytics/firebase_naming_rules.h"
#include "platform/install_for_the_run.h"

namespace Platform::Analytics {

namespace {

// The service's codes for faults in an event's parameters.
constexpr int kBadParameterName = 3;
constexpr int kValueTooLong = 4;
constexpr int kTooManyParameters = 5;

// Holds the one fault a logged event reports; later faults reach only the console.
struct FirstFault {
  int Code = 0;
  // The parameter's name; none for too many parameters.
  std::optional<std::string> Value;
};

Engine::Json ToJson(const FirebaseParameter::Value& value) {
  return std::visit([](const auto& held) { return Engine::Json(held); }, value);
}

// Returns the problem's text, or nullopt for a good parameter, and sets `code` only when there is
// a problem. The name is checked before the value, so a parameter with both faults reports 3, not
// 4. Numbers have no length to check.
std::optional<std::string> ParameterProblem(const FirebaseParameter& parameter, int& code) {
  if (auto problem = ParameterNameProblem(parameter.Name)) {
    code = kBadParameterName;
    return problem;
  }
  if (const auto* text = std::get_if<std::string>(&parameter.ParameterValue)) {
    if (auto problem = TextValueProblem(*text)) {
      code = kValueTooLong;
      return problem;
    }
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<SimulatedFirebaseAnalytics> SimulatedFirebaseAnalytics::Install(Engine::IModuleHost& host) {
  auto analytics =
      std::make_shared<SimulatedFirebaseAnalytics>(AnalyticsTrail::InDataFolder(host.DataPath(), kTrailFile));
  InstallForTheRun<FirebaseAnalytics>(host, analytics);
  return analytics;
}

void SimulatedFirebaseAnalytics::LogEvent(std::string_view name, std::span<const FirebaseParameter> parameters) {
  if (auto problem = EventNameProblem(name)) {
    Engine::Console::LogError(fmt::format("Firebase Analytics dropped the event '{}': {}", name, *problem));
    return;
  }
  Engine::Json logged = Engine::Json::object();
  std::optional<FirstFault> fault;
  std::size_t kept = 0;
  std::size_t pastTheLimit = 0;
  for (const FirebaseParameter& parameter : parameters) {
    int code = 0;
    if (auto problem = ParameterProblem(parameter, code)) {
      Engine::Console::LogError(fmt::format("Firebase Analytics dropped the parameter '{}' of the event '{}': {}",
                                            parameter.Name, name, *problem));
      // Only the first fault is kept, and a faulty parameter takes none of the 25 places.
      if (!fault) fault = FirstFault{code, parameter.Name};
    } else if (kept == FirebaseLimits::kMaxParameters) {
      // Counted here and reported in one line after the loop. With 28 parameters of which one has
      // a bad name, 25 are kept and 2 are counted here.
      ++pastTheLimit;
    } else {
      logged[parameter.Name] = ToJson(parameter.ParameterValue);
      ++kept;
    }
  }
  if (pastTheLimit > 0) {
    Engine::Console::LogError(fmt::format(
        "Firebase Analytics dropped {} parameters of the event '{}': an event carries at most 25", pastTheLimit, name));
    // Runs after the loop, so a bad name or long text anywhere in the list takes precedence over
    // code 5.
    if (!fault) fault = FirstFault{kTooManyParameters, std::nullopt};
  }
  if (fault) {
    logged["firebase_error"] = fault->Code;
    if (fault->Value) logged["firebase_error_value"] = *fault->Value;
  }
  if (_trail) _trail->Record("logEvent", name, logged);
}

}  // namespace Platform::Analytics
