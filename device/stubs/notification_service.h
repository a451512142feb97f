/*
 * A notification service for a platform without notifications: it keeps the full interface, so
 * callers need no platform check, and needs its settings only for the Debug switch.
 */
#pragma once

#include <memory>
#include <string>

#include "device/stubs/i_notification_service.h"
#include "device/stubs/notification_settings.h"
#include "framework/services/service_base.h"

namespace Kivo::Services::Notification {

class NotificationService final : public ServiceBase, public INotificationService {
 public:
  NotificationService();

  void CreateNotification(const NotificationData& data) override;
  void CreateNotification(std::string_view title, std::string_view text, std::int32_t seconds,
                          std::string_view smallIcon, std::string_view largeIcon) override;

 private:
  void NotSupported();

  // Has to be declared before _settings, whose initializer in the constructor reads it.
  const std::string _sourceSettings = "Kivo/NotificationSettings";
  std::shared_ptr<const NotificationSettings> _settings;
};

}  // namespace Kivo::Services::Notification
