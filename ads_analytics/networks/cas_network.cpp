/*
 * Connects the ad SDK to the event bus: show requests go to the SDK's manager or banner view, and
 * SDK notifications come back as AdsEvent or AdRevenueData signals. The constructor picks the
 * banner view, places it and adds the handlers; Destroy removes them through the same list. The
 * two full-screen formats share one path for impressions, and the placement remembered at a show
 * is joined to the impression that arrives later. The factory row at the end is how the mediation
 * service finds this adapter without including it.
 */
#include "ads_analytics/networks/cas_network.h"

#include <fmt/format.h>

#include "ads_analytics/mediation/ad_revenue_data.h"
#include "ads_analytics/mediation/mediation_network_rows.h"
#include "persistence/conversions/enum_extensions.h"
#include "platform/ads/ad_sdk.h"
#include "platform/ads/banner_view_text.h"

namespace Kivo::Services::Mediation {

using Extensions::EnumExtensions;
using Platform::Ads::AdFormat;
using Platform::Ads::BannerPosition;
using Platform::Ads::BannerSize;

namespace {

// Lets one list of handlers serve for both adding and removing, so the two cannot drift apart.
// Args is deduced from the event and from the handler, so a handler whose parameters differ from
// the event's does not compile.
template <class... Args>
void Toggle(Engine::Event<Args...>& event, Engine::Action<Args...> handler, bool add) {
  if (add) {
    event.Subscribe(std::move(handler));
  } else {
    event.Unsubscribe(handler);
  }
}

}  // namespace

// The order of the fields in the class matters here: the banner view is asked of _manager with a
// size from _settings, so both have to be declared before _adView. The parameter has been moved
// from by then, which is why the later initialisers read _settings. A size name the SDK does not
// have falls back to Banner.
CASNetwork::CASNetwork(std::shared_ptr<const MediationSettings> settings)
    : _settings(std::move(settings)),
      _eventBus(GetService<EventBus::IEventBusService>()),
      _manager(Platform::Ads::AdSdk::Current().BuildManager()),
      _adView(&_manager->GetAdView(EnumExtensions::ToEnumOrDefault(_settings->BannerType, BannerSize::Banner))) {
  _adView->SetPosition(EnumExtensions::ToEnumOrDefault(_settings->BannerPosition, BannerPosition::TopCenter));
  Debug("CAS Network successfully initialized", _settings->Debug);
  // Comes last, so the first notification finds the banner view chosen and in position.
  Handlers(true);
}

bool CASNetwork::InterstitialAdIsReady() const { return _manager->IsReadyAd(AdFormat::Interstitial); }

bool CASNetwork::RewardedAdIsReady() const { return _manager->IsReadyAd(AdFormat::Rewarded); }

void CASNetwork::ShowInterstitialAd(const std::string& placement) {
  // Kept because the revenue record takes its placement from here, by way of PlacementOf. It is
  // set before the SDK is called, so an impression reported during the call already gets the new
  // text and not that of the previous show.
  _placementInterstitialAd = placement;
  _manager->ShowAd(AdFormat::Interstitial);
}

void CASNetwork::ShowRewardedAd(const std::string& placement) {
  _placementRewardedAd = placement;
  _manager->ShowAd(AdFormat::Rewarded);
}

// Banner events come from the view, the others from the manager. A handler added here is removed
// by the same line when add is false, so a new notification needs one new line and nothing in
// Destroy.
void CASNetwork::Handlers(bool add) {
  Toggle(_adView->OnLoaded(), ENGINE_ACTION(&CASNetwork::OnBannerLoaded), add);
  Toggle(_adView->OnFailed(), ENGINE_ACTION(&CASNetwork::OnBannerFailed), add);
  Toggle(_adView->OnClicked(), ENGINE_ACTION(&CASNetwork::OnBannerClicked), add);
  Toggle(_adView->OnImpression(), ENGINE_ACTION(&CASNetwork::OnBannerImpression), add);
  auto& interstitial = _manager->Interstitial();
  Toggle(interstitial.OnLoaded, ENGINE_ACTION(&CASNetwork::OnInterstitialLoaded), add);
  Toggle(interstitial.OnFailedToLoad, ENGINE_ACTION(&CASNetwork::OnInterstitialFailedToLoad), add);
  Toggle(interstitial.OnShown, ENGINE_ACTION(&CASNetwork::OnInterstitialShown), add);
  Toggle(interstitial.OnFailedToShow, ENGINE_ACTION(&CASNetwork::OnInterstitialFailedToShow), add);
  Toggle(interstitial.OnClicked, ENGINE_ACTION(&CASNetwork::OnInterstitialClicked), add);
  Toggle(interstitial.OnClosed, ENGINE_ACTION(&CASNetwork::OnInterstitialClosed), add);
  Toggle(interstitial.OnImpression, ENGINE_ACTION(&CASNetwork::OnImpression), add);
  auto& rewarded = _manager->Rewarded();
  Toggle(rewarded.OnCompleted, ENGINE_ACTION(&CASNetwork::OnRewardedCompleted), add);
  Toggle(rewarded.OnLoaded, ENGINE_ACTION(&CASNetwork::OnRewardedLoaded), add);
  Toggle(rewarded.OnFailedToLoad, ENGINE_ACTION(&CASNetwork::OnRewardedFailedToLoad), add);
  Toggle(rewarded.OnShown, ENGINE_ACTION(&CASNetwork::OnRewardedShown), add);
  Toggle(rewarded.OnFailedToShow, ENGINE_ACTION(&CASNetwork::OnRewardedFailedToShow), add);
  Toggle(rewarded.OnClicked, ENGINE_ACTION(&CASNetwork::OnRewardedClicked), add);
  Toggle(rewarded.OnClosed, ENGINE_ACTION(&CASNetwork::OnRewardedClosed), add);
  Toggle(rewarded.OnImpression, ENGINE_ACTION(&CASNetwork::OnImpression), add);
  // App-return ads have only their impressions passed on; no AdsEvent is raised for them.
  Toggle(_manager->OnAppReturnAdImpression(), ENGINE_ACTION(&CASNetwork::OnImpression), add);
}

void CASNetwork::OnBannerLoaded(Platform::Ads::IBannerView&) {
  Raise(AdsEvent::BannerAdLoaded);
  // The signal goes out first, so the banner is made active only after BannerAdLoaded has been
  // raised.
  if (_settings->ShowAfterLoad) _adView->SetActive(true);
}

void CASNetwork::OnBannerFailed(Platform::Ads::IBannerView& view, const Platform::Ads::AdError& error) {
  RaiseFailure(AdsEvent::BannerAdError,
               fmt::format("Banner failed to load an Ad '{0}' with error '{1}'",
                           Platform::Ads::BannerViewText(_manager->GetAdView(view.GetSize())), error.Message));
}

void CASNetwork::OnBannerClicked(Platform::Ads::IBannerView&) { Debug("Banner Ad was clicked", _settings->Debug); }

// The view is dropped because the record is built from the impression and the settings alone.
void CASNetwork::OnBannerImpression(Platform::Ads::IBannerView&, const Platform::Ads::AdImpression& impression) {
  OnImpression(impression);
}

void CASNetwork::OnInterstitialFailedToLoad(const Platform::Ads::AdError& error) {
  RaiseFailure(AdsEvent::InterstitialAdError, "Interstitial failed to load an Ad with error '" + error.Message + "'");
}

// A failed load and a failed show raise the same InterstitialAdError, so listeners cannot tell
// them apart; only the detailed line does. The rewarded format works the same way.
void CASNetwork::OnInterstitialFailedToShow(const std::string& text) {
  RaiseFailure(AdsEvent::InterstitialAdError, "Interstitial Ad failed to open full screen content '" + text + "'");
}

void CASNetwork::OnRewardedFailedToLoad(const Platform::Ads::AdError& error) {
  RaiseFailure(AdsEvent::RewardedAdError, "Rewarded failed to load an Ad with error '" + error.Message + "'");
}

void CASNetwork::OnRewardedFailedToShow(const std::string& text) {
  RaiseFailure(AdsEvent::RewardedAdError, "Rewarded Ad failed to open full screen content '" + text + "'");
}

void CASNetwork::OnImpression(const Platform::Ads::AdImpression& impression) {
  if (!_eventBus) return;
  // Designated initialisers have to follow the declaration order of AdRevenueData. AdType is sent
  // as the format's name, which the service matches to MediationAdType by name, so a format
  // spelled differently there would not be counted. Currency is the text from the settings, not a
  // value from the impression, and Revenue is passed on without conversion.
  _eventBus->Invoke(AdRevenueData{
      .Platform = Engine::ToString(_settings->MediationNetwork),
      .Network = Engine::ToString(impression.Network),
      .Revenue = impression.Revenue,
      .Currency = _settings->Currency,
      .AdType = Engine::ToString(impression.Format),
      .Placement = PlacementOf(impression.Format),
      .CPM = impression.Cpm,
      .LTV = impression.LifetimeRevenue,
      .AdUnitId = impression.AdUnitId,
      .CreativeId = impression.CreativeId,
      .PriceAccuracy = Engine::ToString(impression.Accuracy),
      .ImpressionDepth = impression.ImpressionDepth,
  });
}

// Without the event bus (its lookup has said so) nobody hears the network.
void CASNetwork::Raise(AdsEvent adsEvent) {
  if (_eventBus) _eventBus->Invoke(adsEvent);
}

// The service answers the signal with a short error line of its own whatever Debug says; the line
// given here adds the SDK's reason.
void CASNetwork::RaiseFailure(AdsEvent adsEvent, const std::string& line) {
  Raise(adsEvent);
  Error(line, _settings->Debug);
}

// After a rewarded show with "DoubleBalance_Rewarded" a rewarded impression gets exactly that
// text, until the next rewarded show replaces it. Banners have no placement of their own and get a
// fixed name; formats without a case, such as app-return ads, are reported as "unknown".
std::string CASNetwork::PlacementOf(AdFormat format) const {
  switch (format) {
    case AdFormat::Banner:
      return "Banner";
    case AdFormat::Interstitial:
      return _placementInterstitialAd;
    case AdFormat::Rewarded:
      return _placementRewardedAd;
    default:
      // The SDK's own name of its format type.
      EnumExtensions::ToEnumUnknown(format, "AdType");
      return "unknown";
  }
}

// The constructor's parameter has to fit the argument list of MediationNetworkRows, since the
// service creates the adapter from its settings alone.
ENGINE_FACTORY_ROW(MediationNetworkRows, Engine::ToString(MediationNetwork::CAS), CASNetwork)

}  // namespace Kivo::Services::Mediation
