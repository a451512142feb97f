#include "ads_analytics/country_checker/country_checker_service.h"

#include <algorithm>

#include "ads_analytics/country_checker/location_data.h"
#include "engine/core/task.h"
#include "engine/os/web_request.h"
#include "framework/resources/resources_extensions.h"
#include "persistence/serialization/json_extensions.h"

namespace Kivo::Services::CountryChecker {

using Engine::WebRequestResult;

CountryCheckerService::CountryCheckerService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<CountryCheckerSettings>(_sourceSettings)) {}

Engine::Task<> CountryCheckerService::InitAsync() { _userCountry = co_await FetchCountry(); }

Engine::Task<std::string> CountryCheckerService::FetchCountry() {
  const auto request = Engine::WebRequest::Get(_settings->URL);
  request->SetTimeout(_settings->TimeoutSeconds);
  request->SetMaxResponseBytes(_settings->MaxResponseBytes);
  const WebRequestResult result = co_await request->SendAsync();
  if (result == WebRequestResult::ConnectionError || result == WebRequestResult::ProtocolError) {
    LogFetchError(request->GetError());
    co_return std::string();
  }
  // A body cut short by a processing error is read as far as it came; one that is not a
  // location answer at all fails like a request that got no answer.
  LocationData location;
  try {
    location = Extensions::JsonExtensions::FromJson<LocationData>(request->GetText());
  } catch (const Engine::JsonError& error) {
    LogFetchError(request->GetError().empty() ? error.what() : request->GetError());
    co_return std::string();
  }
  Debug("User Country: '" + location.country + "'", _settings->Debug);
  co_return location.country;
}

// Written whatever Debug says: a failed check is worth knowing about.
void CountryCheckerService::LogFetchError(const std::string& error) {
  Debug("Error fetching location data: " + error, true);
}

bool CountryCheckerService::IsTargetMatch() const { return IsListMatch(_settings->Target); }

bool CountryCheckerService::IsListMatch(const std::vector<std::string>& targetList) const {
  return std::find(targetList.begin(), targetList.end(), _userCountry) != targetList.end();
}

}  // namespace Kivo::Services::CountryChecker
