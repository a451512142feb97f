/*
 * Connects a provider's handlers to the events its settings ask for and disconnects them again.
 * The constructor subscribes, so a provider can receive events from its creation on, and Destroy
 * walks the same flags to undo it. The handlers themselves come from the derived class.
 */
#include "ads_analytics/analytics/analytics_provider_base.h"

namespace Kivo::Services::Analytics {

AnalyticsProviderBase::AnalyticsProviderBase(IEventProviders& eventProviders,
                                             const IAnalyticsProviderSettings& settings)
    : _eventProviders(eventProviders), _settings(settings) {
  Subscribe();
}

void AnalyticsProviderBase::Subscribe() {
  // One flag covers custom events with and without a payload, so both handlers come and go
  // together.
  if (_settings.GetCustomEvents()) {
    _eventProviders.OnSendEvent().Subscribe(ENGINE_ACTION(&AnalyticsProviderBase::HandleSendEvent));
    _eventProviders.OnSendEventJson().Subscribe(ENGINE_ACTION(&AnalyticsProviderBase::HandleSendEventJson));
  }
  if (_settings.GetAdRevenue()) {
    _eventProviders.OnSendAdRevenue().Subscribe(ENGINE_ACTION(&AnalyticsProviderBase::HandleSendAdRevenue));
  }
  if (_settings.GetPurchaseRevenue()) {
    _eventProviders.OnSendPurchaseRevenue().Subscribe(ENGINE_ACTION(&AnalyticsProviderBase::HandleSendPurchaseRevenue));
  }
}

// Repeats the conditions of Subscribe, so the flags must read as they did at construction: with
// AdRevenue cleared in between, HandleSendAdRevenue would stay subscribed.
void AnalyticsProviderBase::Destroy() {
  if (_settings.GetCustomEvents()) {
    _eventProviders.OnSendEvent().Unsubscribe(ENGINE_ACTION(&AnalyticsProviderBase::HandleSendEvent));
    _eventProviders.OnSendEventJson().Unsubscribe(ENGINE_ACTION(&AnalyticsProviderBase::HandleSendEventJson));
  }
  if (_settings.GetAdRevenue()) {
    _eventProviders.OnSendAdRevenue().Unsubscribe(ENGINE_ACTION(&AnalyticsProviderBase::HandleSendAdRevenue));
  }
  if (_settings.GetPurchaseRevenue()) {
    _eventProviders.OnSendPurchaseRevenue().Unsubscribe(
        ENGINE_ACTION(&AnalyticsProviderBase::HandleSendPurchaseRevenue));
  }
}

}  // namespace Kivo::Services::Analytics
