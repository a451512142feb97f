#pragma once

// The notifications of a full-screen format. A show ends with OnClosed, or with
// OnFailedToShow and the SDK's reason when it could not begin; an ad that loaded
// reports OnLoaded, one that could not reports OnFailedToLoad and the SDK tries again
// later by itself.

#include <string>

#include "engine/core/event.h"
#include "platform/ads/ad_error.h"
#include "platform/ads/ad_impression.h"

namespace Platform::Ads {

struct FullScreenAdEvents {
  Engine::Event<> OnLoaded;
  Engine::Event<const AdError&> OnFailedToLoad;
  Engine::Event<> OnShown;
  Engine::Event<const std::string&> OnFailedToShow;
  Engine::Event<> OnClicked;
  Engine::Event<> OnClosed;
  Engine::Event<const AdImpression&> OnImpression;
};

// A rewarded ad also tells when it was watched to the end: the user has earned the
// reward. One closed early reports OnClosed alone.
struct RewardedAdEvents : FullScreenAdEvents {
  Engine::Event<> OnCompleted;
};

}  // namespace Platform::Ads
