#include "device/social/social_service.h"

#include <fmt/format.h>

#include "framework/resources/resources_extensions.h"
#include "persistence/utilities/url_extensions.h"

namespace Kivo::Services::Social {

using Extensions::UrlExtensions;

SocialService::SocialService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<SocialSettings>(_sourceSettings)) {}

void SocialService::Inject() { _preferences = GetService<Preferences::IPreferencesService>(); }

// Without the preferences service (its lookup has said so) the flag lives for this run only.
void SocialService::Init() {
  if (_preferences) _isOpenedByThisUser = _preferences->LoadBool(OpenedByThisUserKey(), false);
}

bool SocialService::TryOpenFeedback() { return !_isOpenedByThisSession && !_isOpenedByThisUser; }

void SocialService::SetOpenByThisSession() { _isOpenedByThisSession = true; }

void SocialService::SetOpenByThisUser() {
  _isOpenedByThisUser = true;
  if (_preferences) _preferences->SaveBool(OpenedByThisUserKey(), true);
}

// A link the opener refused or could not open was not opened, and no line says it was.
void SocialService::OpenMail() {
  if (!UrlExtensions::OpenEmailClient(_settings->FeedbackMail, _settings->MailHeader)) return;
  Debug("Open mail to: '" + _settings->FeedbackMail + "'", _settings->Debug);
}

void SocialService::OpenStore() {
  if (!UrlExtensions::OpenURL(_settings->GooglePlayUrl)) return;
  Debug("Open google play: '" + _settings->GooglePlayUrl + "'", _settings->Debug);
}

void SocialService::OpenUrlById(SocialId id) {
  for (const auto& link : _settings->SocialData) {
    if (link.SocialId != id) continue;
    if (UrlExtensions::OpenURL(link.Url)) Debug("Open social url: '" + link.Url + "'", _settings->Debug);
    return;
  }
  Error(fmt::format("'{0}' link not found", Engine::ToString(id)), true);
}

}  // namespace Kivo::Services::Social
