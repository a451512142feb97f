#pragma once

#include <string>

#include "device/social/social_id.h"
#include "engine/core/fields.h"

namespace Kivo::Services::Social {

// One configured link: which network, and the address to open.
struct SocialData {
  Social::SocialId SocialId{};
  std::string Url;
  ENGINE_FIELDS(SocialId, Url)
};

}  // namespace Kivo::Services::Social
