// The device rows of the project bootstrap's registration table: the default body of
// each of its Register...Service operations, one per service. A row whose service is not
// built yet reports that it has no realization.

#include "framework/bootstrap/project_behaviour_base.h"

namespace Kivo::Bootstrap {

void ProjectBehaviourBase::RegisterLocalizationService() { RealizationError("Localization"); }
void ProjectBehaviourBase::RegisterAudioService() { RealizationError("Audio"); }
void ProjectBehaviourBase::RegisterVibrationService() { RealizationError("Vibration"); }
void ProjectBehaviourBase::RegisterQualityService() { RealizationError("Quality"); }
void ProjectBehaviourBase::RegisterSocialService() { RealizationError("Social"); }
void ProjectBehaviourBase::RegisterRandomService() { RealizationError("Random"); }
void ProjectBehaviourBase::RegisterNotificationService() { RealizationError("Notification"); }
void ProjectBehaviourBase::RegisterEngineGamingService() { RealizationError("EngineGaming"); }
void ProjectBehaviourBase::RegisterWebGLService() { RealizationError("WebGL"); }

}  // namespace Kivo::Bootstrap
