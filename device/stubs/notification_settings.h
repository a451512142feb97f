/*
 * Configuration of the notification service: a debug switch, the names of a group and a channel,
 * and a list of prepared notifications, empty by default.
 */
#pragma once

#include <string>
#include <vector>

#include "device/stubs/notification_data.h"
#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::Notification {

// The group and channel a platform with local notifications would create them in.
struct NotificationSettings final : Engine::DataAsset, IKivoSettings {
  // Decides whether a dropped notification request leaves a line in the log.
  bool Debug = false;
  std::string GroupId = "Main";
  std::string GroupName = "Main Notification";
  std::string GroupDescription = "Main Description";
  std::string ChannelId = "ChannelId";
  std::string ChannelName = "ChannelName";
  std::string ChannelDescription = "ChannelDescription";
  // The type is written with its namespace because the member has the same name and hides it
  // inside this struct.
  std::vector<Notification::NotificationData> NotificationData;
  ENGINE_FIELDS(Debug, GroupId, GroupName, GroupDescription, ChannelId, ChannelName, ChannelDescription,
                NotificationData)
};

}  // namespace Kivo::Services::Notification
