// The device rows of the project bootstrap's registration table: the default body of
// each of its Register...Service operations, one per service. A row whose service is not
// built yet reports that it has no realization.

#include "composition/bootstrap/project_behaviour_base.h"
#include "device/audio/audio_service.h"
#include "device/localization/localization_service.h"
#include "device/quality/quality_service.h"
#include "device/random/random_service.h"
#include "device/social/social_service.h"
#include "device/stubs/engine_gaming_service.h"
#include "device/stubs/notification_service.h"
#include "device/stubs/web_gl_service.h"
#include "device/vibration/vibration_service.h"

namespace Kivo::Bootstrap {

using namespace Services;

// The interface is named as the template argument because deduction from make_shared would
// register the service under its concrete type. The same holds for each row below.
void ProjectBehaviourBase::RegisterLocalizationService() {
  RegisterService<Localization::ILocalizationService>(std::make_shared<Localization::LocalizationService>());
}

// The AudioService constructor loads its settings here, during registration, but fetches the
// preferences service only in Inject, so this row can come before the preferences row, as it does
// in the table.
void ProjectBehaviourBase::RegisterAudioService() {
  RegisterService<Audio::IAudioService>(std::make_shared<Audio::AudioService>());
}

void ProjectBehaviourBase::RegisterVibrationService() {
  RegisterService<Vibration::IVibrationService>(std::make_shared<Vibration::VibrationService>());
}

// The row keeps no pointer of its own: the new object is moved on to the container.
void ProjectBehaviourBase::RegisterQualityService() {
  RegisterService<Quality::IQualityService>(std::make_shared<Quality::QualityService>());
}

void ProjectBehaviourBase::RegisterSocialService() {
  RegisterService<Social::ISocialService>(std::make_shared<Social::SocialService>());
}

void ProjectBehaviourBase::RegisterRandomService() {
  RegisterService<Random::IRandomService>(std::make_shared<Random::RandomService>());
}

void ProjectBehaviourBase::RegisterNotificationService() {
  RegisterService<Notification::INotificationService>(std::make_shared<Notification::NotificationService>());
}

// Second in the table, so it runs right after the logger row when both flags are set.
void ProjectBehaviourBase::RegisterEngineGamingService() {
  RegisterService<EngineGaming::IEngineGamingService>(std::make_shared<EngineGaming::EngineGamingService>());
}

// Last row of the table; the game's own registrations follow it.
void ProjectBehaviourBase::RegisterWebGLService() {
  RegisterService<WebGL::IWebGLService>(std::make_shared<WebGL::WebGLService>());
}

}  // namespace Kivo::Bootstrap
