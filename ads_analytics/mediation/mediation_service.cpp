/*
 * Runs advertising over the one network adapter the settings choose, and turns what that adapter
 * raises on the event bus into service events, callbacks and impression counts. Show requests go
 * down to the adapter by direct call, while results come back as AdsEvent and AdRevenueData
 * signals, so the callbacks stored at a show are what ties a later signal to its caller. Inject
 * has to run before Init, which uses the bus and the preferences it fetched. There is one slot per
 * callback, so a later accepted show of the same format replaces the earlier callbacks.
 */
#include "ads_analytics/mediation/mediation_service.h"

#include "ads_analytics/mediation/banner_ad_data.h"
#include "ads_analytics/mediation/interstitial_ad_data.h"
#include "ads_analytics/mediation/mediation_ad_type.h"
#include "ads_analytics/mediation/mediation_network_rows.h"
#include "ads_analytics/mediation/rewarded_ad_data.h"
#include "framework/resources/resources_extensions.h"
#include "persistence/conversions/enum_extensions.h"
#include "persistence/preferences/saturating_increment.h"

namespace Kivo::Services::Mediation {

using Extensions::EnumExtensions;

namespace {

// Suffixes to PrefsKey: with the default prefix the banner count is stored as
// "MediationSettings_bannerAdCount". Changing a suffix leaves the stored count behind under the
// old key, and counting starts again from the default of 0 that Init passes.
constexpr std::string_view kBannerKey = "_bannerAdCount";
constexpr std::string_view kInterstitialKey = "_interstitialAdCount";
constexpr std::string_view kRewardedKey = "_rewardedAdCount";

}  // namespace

// Members are initialised in declaration order, and _sourceSettings is declared before _settings,
// so the path is ready when it is read here. Swapping the two in the class would read a string
// that is not yet constructed.
MediationService::MediationService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<MediationSettings>(_sourceSettings)) {}

void MediationService::Inject() {
  _eventBus = GetService<EventBus::IEventBusService>();
  _preferences = GetService<Preferences::IPreferencesService>();
}

// Without the preferences service (its lookup has said so) the counts start from 0 and
// live in memory only.
void MediationService::Init() {
  _mediationNetwork = CreateNetwork();
  if (_preferences) {
    // Loaded before the subscriptions below, so that the first impression adds to the stored count
    // and not to 0.
    _bannerAdCount = _preferences->LoadInt(CounterKey(kBannerKey), 0);
    _interstitialAdCount = _preferences->LoadInt(CounterKey(kInterstitialKey), 0);
    _rewardedAdCount = _preferences->LoadInt(CounterKey(kRewardedKey), 0);
  }
  if (_eventBus) {
    _eventBus->Subscribe<AdsEvent>(ENGINE_ACTION(&MediationService::HandleAdsEvent));
    _eventBus->Subscribe<AdRevenueData>(ENGINE_ACTION(&MediationService::HandleAdRevenue));
  }
}

void MediationService::Destroy() {
  // A run that ended before Init (which makes the network) subscribed nothing.
  if (!_mediationNetwork) return;
  // The handlers come off before the adapter is told to let go, so signals raised during its
  // teardown no longer reach this service.
  if (_eventBus) {
    _eventBus->Unsubscribe<AdsEvent>(ENGINE_ACTION(&MediationService::HandleAdsEvent));
    _eventBus->Unsubscribe<AdRevenueData>(ENGINE_ACTION(&MediationService::HandleAdRevenue));
  }
  _mediationNetwork->Destroy();
}

// A value that names no adapter gets the test network. Without any adapter linked in
// there is no network, and no ad is ever ready.
std::unique_ptr<IMediationNetwork> MediationService::CreateNetwork() {
  // Rows are found by the member's name, so the text an adapter registers has to equal
  // Engine::ToString of its MediationNetwork member.
  auto create = MediationNetworkRows::Find(Engine::ToString(_settings->MediationNetwork));
  if (create == nullptr) create = MediationNetworkRows::Find(Engine::ToString(MediationNetwork::Fake));
  if (create == nullptr) {
    Error("No ad network adapter to create", true);
    return nullptr;
  }
  return create(_settings);
}

void MediationService::ShowBannerAd() {
  // Readiness is also false when there is no network, so this test guards the pointer used below
  // as well.
  if (!BannerAdIsReady()) {
    Error("Banner Ad are not ready", true);
    return;
  }
  _mediationNetwork->ShowBannerAd();
  Debug("Show banner Ad", _settings->Debug);
}

void MediationService::HideBannerAd() {
  // Hiding does not ask for readiness, only for a network, so a banner can be taken down while no
  // new one is ready.
  if (_mediationNetwork) _mediationNetwork->HideBannerAd();
  Debug("Hide banner Ad", _settings->Debug);
}

void MediationService::ShowInterstitialAd(Engine::Action<> interstitialAdClosed, std::string_view placement) {
  if (!InterstitialAdIsReady()) {
    Error("Interstitial Ad are not ready", true);
    return;
  }
  _interstitialAdClosed = std::move(interstitialAdClosed);
  // A placement "Shop" is passed on as "Shop_Interstitial", and CASNetwork puts that text into the
  // Placement of the revenue record.
  const std::string source = std::string(placement) + "_Interstitial";
  Debug("Show interstitial Ad, source '" + source + "'", _settings->Debug);
  _mediationNetwork->ShowInterstitialAd(source);
}

void MediationService::ShowRewardedAd(Engine::Action<> rewardedAdCompleted, Engine::Action<> rewardedAdClosed,
                                      std::string_view placement) {
  if (!RewardedAdIsReady()) {
    Error("Rewarded Ad are not ready", true);
    return;
  }
  // Callbacks and flag have to be set before the adapter is called: FakeNetwork raises
  // RewardedAdCompleted inside its ShowRewardedAd. Clearing the flag after that call would lose
  // the reward, and a later close would count as unrewarded.
  _rewardedAdCompleted = std::move(rewardedAdCompleted);
  _rewardedAdClosed = std::move(rewardedAdClosed);
  _isRewardedComplete = false;
  const std::string source = std::string(placement) + "_Rewarded";
  Debug("Show rewarded Ad, source '" + source + "'", _settings->Debug);
  _mediationNetwork->ShowRewardedAd(source);
}

void MediationService::HandleAdsEvent(const AdsEvent& adsEvent) {
  const bool debug = _settings->Debug;
  switch (adsEvent) {
    case AdsEvent::BannerAdLoaded:
      Debug("Banner Ad loaded", debug);
      _onBannerAdLoaded.Invoke();
      break;
    case AdsEvent::BannerAdError:
      Error("Banner Ad error, enable 'Debug'", true);
      break;
    case AdsEvent::InterstitialAdLoaded:
      Debug("Interstitial Ad loaded", debug);
      _onInterstitialAdLoaded.Invoke(true);
      break;
    case AdsEvent::InterstitialAdOpened:
      Debug("Interstitial Ad opened", debug);
      _onInterstitialAdLoaded.Invoke(false);
      break;
    case AdsEvent::InterstitialAdClosed:
      Debug("Interstitial Ad closed", debug);
      _interstitialAdClosed();
      break;
    case AdsEvent::InterstitialAdError:
      Error("Interstitial Ad error, enable 'Debug'", true);
      break;
    case AdsEvent::RewardedAdLoaded:
      Debug("Rewarded Ad loaded", debug);
      _onRewardedAdLoaded.Invoke(true);
      break;
    case AdsEvent::RewardedAdOpened:
      Debug("Rewarded Ad opened", debug);
      _onRewardedAdLoaded.Invoke(false);
      break;
    case AdsEvent::RewardedAdCompleted:
      Debug("Rewarded Ad completed", debug);
      // Set before the callback runs, so that a close signal arriving during the callback already
      // finds the reward earned.
      _isRewardedComplete = true;
      _rewardedAdCompleted();
      break;
    case AdsEvent::RewardedAdClosed:
      HandleRewardedAdClosed();
      break;
    case AdsEvent::RewardedAdError:
      Error("Rewarded Ad error, enable 'Debug'", true);
      break;
    default:
      EnumExtensions::ToEnumUnknown(adsEvent);
      break;
  }
}

// The closed callback means closed without the reward.
void MediationService::HandleRewardedAdClosed() {
  // Completed followed by closed runs only the completed callback; closed alone runs only this
  // one. The flag keeps its value until the next accepted rewarded show clears it.
  if (!_isRewardedComplete) {
    Debug("The user has not earned the reward", _settings->Debug);
    _rewardedAdClosed();
  }
  Debug("Rewarded Ad closed", _settings->Debug);
}

void MediationService::HandleAdRevenue(const AdRevenueData& data) {
  // The format arrives as text and is matched by name. Text that names no member becomes None and
  // ends in the default branch, as AppOpen and Native do, so such impressions change no count.
  const auto adType = EnumExtensions::ToEnumOrDefault(data.AdType, MediationAdType::None);
  switch (adType) {
    case MediationAdType::Rewarded:
      CountImpression<RewardedAdData>(_settings->SendRewardedAdCount, _rewardedAdCount, kRewardedKey);
      break;
    case MediationAdType::Interstitial:
      CountImpression<InterstitialAdData>(_settings->SendInterstitialAdCount, _interstitialAdCount, kInterstitialKey);
      break;
    case MediationAdType::Banner:
      CountImpression<BannerAdData>(_settings->SendBannerAdCount, _bannerAdCount, kBannerKey);
      break;
    default:
      EnumExtensions::ToEnumUnknown(adType);
      break;
  }
}

// A format whose count is not sent is not counted either, so switching its flag on later
// goes on from the stored count.
template <class TData>
void MediationService::CountImpression(bool send, std::int32_t& count, std::string_view keySuffix) {
  if (!send) return;
  // The reference points at the format's own member, so memory, storage and signal carry the same
  // number: 41 becomes 42, 42 is saved and TData{42} is raised. Saving first lets a listener that
  // reads the key find the new count.
  count = Preferences::SaturatingIncrement(count);
  if (_preferences) _preferences->SaveInt(CounterKey(keySuffix), count);
  if (_eventBus) _eventBus->Invoke(TData{count});
}

}  // namespace Kivo::Services::Mediation
