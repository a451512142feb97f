/*
 * Keeps the two seen flags of the rate-us offer and opens the mail, store and social links held in
 * the settings. The constructor loads the settings, Inject fetches the preferences, and Init then
 * reads the stored flag, so it needs both earlier steps.
 */
#pragma once

#include <memory>
#include <string>

#include "device/social/i_social_service.h"
#include "device/social/social_settings.h"
#include "framework/services/service_base.h"
#include "persistence/preferences/i_preferences_service.h"

namespace Kivo::Services::Social {

class SocialService final : public ServiceBase, public ISocialService {
 public:
  SocialService();

  void Inject() override;
  bool TryOpenFeedback() override;
  void SetOpenByThisSession() override;
  void SetOpenByThisUser() override;
  void OpenMail() override;
  void OpenStore() override;
  void OpenUrlById(SocialId id) override;

 protected:
  void Init() override;

 private:
  // With the default prefix this gives "SocialSettings_isOpenedByThisUser". Under a changed
  // prefix, a flag stored earlier is no longer found.
  std::string OpenedByThisUserKey() const { return _settings->PrefsKey + "_isOpenedByThisUser"; }

  // Must stay declared above _settings: members are initialized in declaration order, and the
  // constructor passes this path to LoadSettings.
  const std::string _sourceSettings = "Kivo/SocialSettings";
  std::shared_ptr<const SocialSettings> _settings;
  std::shared_ptr<Preferences::IPreferencesService> _preferences;
  bool _isOpenedByThisSession = false;
  bool _isOpenedByThisUser = false;
};

}  // namespace Kivo::Services::Social
