#pragma once

// What the application-services SDK found of the device's dependencies (on a phone, the
// platform's services it needs). Only Available lets it run. The names are the SDK's
// own, spelling included: its log lines and its callers' name them as the SDK does.

#include "engine/core/enum.h"

namespace Platform::AppServices {

ENGINE_ENUM(DependencyStatus, int, Available = 0, UnavailableDisabled = 1, UnavailableInvalid = 2,
            UnavilableMissing = 3, UnavailablePermission = 4, UnavailableUpdaterequired = 5, UnavailableUpdating = 6,
            UnavailableOther = 7)

}  // namespace Platform::AppServices
