#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/os/web_request.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::CountryChecker {

struct CountryCheckerSettings final : Engine::DataAsset, IKivoSettings {
  bool Debug = false;
  // An IP-geolocation endpoint that answers a JSON object with a "country" member.
  std::string URL = "https://ipinfo.io/json";
  // The country codes IsTargetMatch looks for, as the endpoint writes them.
  std::vector<std::string> Target = {"RU"};
  // How long start-up may wait for the answer, and how large the answer may be; a
  // request beyond either fails like one without network.
  double TimeoutSeconds = Engine::WebRequest::kDefaultTimeoutSeconds;
  std::uint32_t MaxResponseBytes = 64 * 1024;
  ENGINE_FIELDS(Debug, URL, Target, TimeoutSeconds, MaxResponseBytes)
};

}  // namespace Kivo::Services::CountryChecker
