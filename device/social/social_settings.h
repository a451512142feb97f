#pragma once

#include <string>
#include <vector>

#include "device/social/social_data.h"
#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Services::Social {

struct SocialSettings final : Engine::DataAsset, IKivoSettings {
  bool Debug = false;
  // Prefix of the stored rate-us flag.
  std::string PrefsKey = "SocialSettings";
  std::string FeedbackMail = "feedback@example.com";
  std::string MailHeader = "Game Name Feedback";
  // The full address of the game's store page: the game's id follows "?id=".
  std::string GooglePlayUrl = "https://play.google.com/store/apps/details?id=";
  std::string AppStoreUrl = "https://apps.apple.com/";
  std::vector<Social::SocialData> SocialData;
  ENGINE_FIELDS(Debug, PrefsKey, FeedbackMail, MailHeader, GooglePlayUrl, AppStoreUrl, SocialData)
};

}  // namespace Kivo::Services::Social
