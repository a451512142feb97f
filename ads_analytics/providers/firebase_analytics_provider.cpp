/*
 * Turns analytics events into LogEvent calls of the Firebase SDK. A JSON event goes through
 * ToParameters, which passes its top-level members one by one to AddParameter and collects what
 * that accepts; ad revenue and purchases fill fixed parameter lists instead. On all three paths
 * fractional values are narrowed to single precision before they are handed over as doubles.
 * Nothing but the Debug flag is kept between calls, so events do not depend on one another.
 */
#include "ads_analytics/providers/firebase_analytics_provider.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "ads_analytics/analytics/analytics_provider_rows.h"
#include "ads_analytics/providers/decimal_price.h"
#include "engine/serialization/json_codec.h"
#include "platform/analytics/firebase_analytics.h"

namespace Kivo::Services::Analytics {

using Platform::Analytics::FirebaseAnalytics;
using Platform::Analytics::FirebaseParameter;

namespace {

// The double a float holds: what the SDK is given for single-precision values.
double RoundedToSingle(double value) { return static_cast<double>(static_cast<float>(value)); }

// Unsigned numbers are tested first and in their own type. Read as signed, 18446744073709551615
// would turn into -1 and pass the range check. A number stored as floating point, even 3.0, gives
// nullopt and is left to the caller's next case.
std::optional<std::int32_t> AsInt32(const Engine::Json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (std::in_range<std::int32_t>(number)) return static_cast<std::int32_t>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (std::in_range<std::int32_t>(number)) return static_cast<std::int32_t>(number);
  }
  return std::nullopt;
}

}  // namespace

FirebaseAnalyticsProvider::FirebaseAnalyticsProvider(IEventProviders& eventProviders, const AnalyticsSettings& settings)
    : AnalyticsProviderBase(eventProviders, settings.FirebaseAnalyticsSettings), _debug(settings.Debug) {
  Debug("Firebase Analytics successfully initialized", _debug);
}

void FirebaseAnalyticsProvider::HandleSendEvent(const std::string& name) {
  FirebaseAnalytics::Current().LogEvent(name);
}

void FirebaseAnalyticsProvider::HandleSendEventJson(const std::string& name, const Engine::Json& parameters) {
  FirebaseAnalytics::Current().LogEvent(name, ToParameters(parameters));
}

std::vector<FirebaseParameter> FirebaseAnalyticsProvider::ToParameters(const Engine::Json& object) {
  std::vector<FirebaseParameter> parameters;
  // A member that AddParameter refuses is missing from the result, but the event is still logged
  // with the others, or with no parameters if none is left.
  for (const auto& [member, value] : object.items()) AddParameter(parameters, member, value);
  return parameters;
}

// The order of the cases matters for numbers: whole ones within 32 bits are taken first, and the
// next case asks for a floating-point value, so 3000000000 falls through to the error line instead
// of being sent as a rounded double.
void FirebaseAnalyticsProvider::AddParameter(std::vector<FirebaseParameter>& parameters, const std::string& member,
                                             const Engine::Json& value) {
  if (value.is_string()) {
    parameters.emplace_back(member, value.get<std::string>());
  } else if (value.is_boolean()) {
    // The explicit 64-bit integer makes the parameter an integer, as for the whole numbers below.
    parameters.emplace_back(member, std::int64_t{value.get<bool>() ? 1 : 0});
  } else if (const auto whole = AsInt32(value)) {
    parameters.emplace_back(member, std::int64_t{*whole});
  } else if (value.is_number_float() && std::isfinite(RoundedToSingle(value.get<double>()))) {
    parameters.emplace_back(member, RoundedToSingle(value.get<double>()));
  } else if (value.is_object()) {
    // Nested members are not flattened: {"a":{"b":1}} yields one parameter "a" with the text
    // {"b":1}.
    parameters.emplace_back(member, value.dump());
  } else {
    Error(fmt::format("Unknown type '{0}' in enum '{1}'", Engine::Internal::DescribeJson(value), "Object"), true);
  }
}

void FirebaseAnalyticsProvider::HandleSendAdRevenue(const Mediation::AdRevenueData& data) {
  const FirebaseParameter parameters[] = {
      {"value", RoundedToSingle(data.Revenue)},
      {"currency", data.Currency},
      {"ad_platform", data.Platform},
      {"ad_source", data.Network},
      {"ad_format", data.AdType},
      {"ad_unit_name", data.AdUnitId},
      {"placement", data.Placement},
      {"cpm", RoundedToSingle(data.CPM)},
      {"ltv", RoundedToSingle(data.LTV)},
  };
  FirebaseAnalytics::Current().LogEvent("ad_impression", parameters);
}

void FirebaseAnalyticsProvider::HandleSendPurchaseRevenue(const PurchaseRevenueData& data) {
  const auto price = DecimalPrice::Parse(data.Price);
  // The 0 for an unparsed price is a filler that never reaches the SDK, since the next test
  // returns on a missing price. A genuine price of "0" does pass and is logged as 0.
  const float value = price ? price->ToSingle() : 0.0f;
  if (!price || !std::isfinite(value)) {
    Error(fmt::format("Purchase '{0}' not logged: its price '{1}' {2}", data.ProductID, data.Price,
                      price ? "does not fit in a float" : "is not a decimal number"),
          true);
    return;
  }
  // The quantity goes out as it was given, a 0 included, and the value is the price alone, not
  // multiplied by it.
  const FirebaseParameter parameters[] = {
      {"provider", data.Provider}, {"value", static_cast<double>(value)},
      {"currency", data.Currency}, {"transaction_id", data.TransactionID},
      {"item_id", data.ProductID}, {"quantity", std::int64_t{data.Quantity}},
  };
  FirebaseAnalytics::Current().LogEvent("purchase", parameters);
}

ENGINE_FACTORY_ROW(AnalyticsProviderRows, "FirebaseAnalyticsProvider", FirebaseAnalyticsProvider)

}  // namespace Kivo::Services::Analytics
