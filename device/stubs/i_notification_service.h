#pragma once

// Local notifications. This platform has none: every call only says so (with Debug set).

#include <cstdint>
#include <string_view>

#include "device/stubs/notification_data.h"
#include "framework/services/i_service.h"

namespace Kivo::Services::Notification {

class INotificationService : public virtual IKivoService {
 public:
  virtual void CreateNotification(const NotificationData& data) = 0;
  virtual void CreateNotification(std::string_view title, std::string_view text, std::int32_t seconds,
                                  std::string_view smallIcon, std::string_view largeIcon) = 0;
};

}  // namespace Kivo::Services::Notification
