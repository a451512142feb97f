#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads_analytics/country_checker/country_checker_settings.h"
#include "ads_analytics/country_checker/i_country_checker_service.h"
#include "engine/core/task.h"
#include "framework/services/service_base.h"

namespace Kivo::Services::CountryChecker {

// Its initialisation waits for the geolocation answer, so the services registered after
// it start once the answer (or its failure) is in.
class CountryCheckerService final : public ServiceBase, public ICountryCheckerService {
 public:
  CountryCheckerService();

  Engine::Task<> InitAsync() override;
  bool IsTargetMatch() const override;
  bool IsListMatch(const std::vector<std::string>& targetList) const override;

 private:
  // The answer's country; empty, after the error line, when there is none to read.
  Engine::Task<std::string> FetchCountry();
  void LogFetchError(const std::string& error);

  const std::string _sourceSettings = "Kivo/CountryCheckerSettings";
  const std::shared_ptr<const CountryCheckerSettings> _settings;
  std::string _userCountry;
};

}  // namespace Kivo::Services::CountryChecker
