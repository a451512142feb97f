/*
 * Answers both forms of a notification request with the not-supported line and creates nothing.
 */
#include "device/stubs/notification_service.h"

#include "framework/resources/resources_extensions.h"
#include "platform/not_supported.h"

namespace Kivo::Services::Notification {

NotificationService::NotificationService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<NotificationSettings>(_sourceSettings)) {}

// The parameter is unnamed because the request is dropped: its keys, delay and icons are not read.
void NotificationService::CreateNotification(const NotificationData&) { NotSupported(); }

void NotificationService::CreateNotification(std::string_view, std::string_view, std::int32_t, std::string_view,
                                             std::string_view) {
  NotSupported();
}

// Shared by both overloads, so they give the same line under the same Debug switch.
void NotificationService::NotSupported() { Debug(Platform::NotSupportedLine("NotificationService"), _settings->Debug); }

}  // namespace Kivo::Services::Notification
