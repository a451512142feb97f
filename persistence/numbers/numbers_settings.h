#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::Numbers {

struct NumbersSettings final : Engine::DataAsset, IKivoSettings {
  bool Debug = false;
  // Suffixes of the powers of one thousand, from 1000^0; the letter pairs follow them.
  std::vector<std::string> Names{"", "K", "M", "B", "T"};
  std::vector<std::string> Alphabet{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

  ENGINE_FIELDS(Debug, Names, Alphabet)
};

}  // namespace Kivo::Services::Numbers
