#pragma once

// The ad networks that the mediation SDK lets compete for an impression; an impression
// names the one that served it.

#include "engine/core/enum.h"

namespace Platform::Ads {

ENGINE_ENUM(AdNetwork, int, GoogleAds = 0, AppLovin = 1, UnityAds = 2, IronSource = 3, Vungle = 4, Mintegral = 5,
            Pangle = 6, InMobi = 7, YandexAds = 8, DTExchange = 9)

}  // namespace Platform::Ads
