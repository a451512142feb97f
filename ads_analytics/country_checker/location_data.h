#pragma once

#include <string>

#include "engine/core/fields.h"

namespace Kivo::Services::CountryChecker {

// The part of the geolocation answer that is read; its other members are ignored.
struct LocationData {
  std::string country;
  ENGINE_FIELDS(country)
};

}  // namespace Kivo::Services::CountryChecker
