/*
 * Holds the currency settings a data file can set: one debug flag, off by default.
 */
#pragma once

#include "engine/core/fields.h"
#include "engine/resources/asset.h"

namespace App::Scripts::Services::StaticData {

// Loaded from "Services/CurrencySettings".
struct CurrencySettings final : Engine::DataAsset {
  bool Debug = false;

  ENGINE_FIELDS(Debug)
};

}  // namespace App::Scripts::Services::StaticData
