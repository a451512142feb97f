/*
 * Gives the preferences service its own settings type without adding fields.
 */
#pragma once

#include "framework/services/debug_settings.h"

namespace Kivo::Services::Preferences {

struct PreferencesSettings final : DebugSettings {};

}  // namespace Kivo::Services::Preferences
