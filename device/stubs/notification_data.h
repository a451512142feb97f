#pragma once

#include <cstdint>
#include <string>

#include "engine/core/fields.h"

namespace Kivo::Services::Notification {

// One prepared local notification: translation keys of its title and text, its delay
// and its icons.
struct NotificationData {
  std::string TitleKey;
  std::string TextKey;
  std::int32_t Seconds = 0;
  std::string SmallIcon;
  std::string LargeIcon;
  ENGINE_FIELDS(TitleKey, TextKey, Seconds, SmallIcon, LargeIcon)
};

}  // namespace Kivo::Services::Notification
