/*
 * Stands in for an ad network by writing a line per request, and grants the reward of a rewarded
 * show at once over the event bus, so reward flows can be run without an ad SDK.
 */
#include "ads_analytics/networks/fake_network.h"

#include "ads_analytics/mediation/ads_event.h"
#include "ads_analytics/mediation/mediation_network_rows.h"

namespace Kivo::Services::Mediation {

FakeNetwork::FakeNetwork(std::shared_ptr<const MediationSettings> settings)
    : _settings(std::move(settings)), _eventBus(GetService<EventBus::IEventBusService>()) {
  Debug("Fake Network successfully initialized", _settings->Debug);
}

void FakeNetwork::ShowBannerAd() { Info("Show fake banner Ad", true); }

void FakeNetwork::HideBannerAd() { Info("Hide fake banner Ad", true); }

void FakeNetwork::ShowInterstitialAd(const std::string& placement) {
  (void)placement;
  Info("Show fake interstitial Ad", true);
}

void FakeNetwork::ShowRewardedAd(const std::string& placement) {
  (void)placement;
  Info("Show fake rewarded Ad", true);
  // Raised inside the call, so the service must have stored its callbacks beforehand. No close
  // signal follows.
  if (_eventBus) _eventBus->Invoke(AdsEvent::RewardedAdCompleted);
}

ENGINE_FACTORY_ROW(MediationNetworkRows, Engine::ToString(MediationNetwork::Fake), FakeNetwork)

}  // namespace Kivo::Services::Mediation
