#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::Random {

struct RandomSettings final : Engine::DataAsset, IKivoSettings {
  // 100 distinct nicknames of 3 to 10 letters and digits, in alphabetical order.
  static std::vector<std::string> DefaultNicknames();

  bool Debug = false;
  // The alphabet of random names, in UTF-8; each character is one draw.
  std::string Chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::vector<std::string> Nicknames = DefaultNicknames();
  ENGINE_FIELDS(Debug, Chars, Nicknames)
};

}  // namespace Kivo::Services::Random
