/*
 * Invents the data of one ad impression from the engine's random draws: network, price, accuracy
 * and identifiers. The draws come in a fixed order, so the same random state gives the same
 * impression. Revenue total and depth run on across the formats, since one source serves them
 * together.
 */
#include "platform/ads/impression_source.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/os/random.h"

namespace Platform::Ads {

namespace {

struct CpmRange {
  float Low;
  float High;
};

// US dollars per thousand impressions, roughly what each format fetches.
CpmRange CpmOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return {0.05f, 0.6f};
    case AdFormat::Interstitial:
      return {2.0f, 12.0f};
    case AdFormat::Rewarded:
      return {5.0f, 20.0f};
    default:
      return {0.5f, 4.0f};
  }
}

// Bidding serves most impressions; the waterfall's floors and undisclosed prices the rest.
PriceAccuracy DrawAccuracy() {
  // Of the draws 0 to 9, 0 to 5 give Bid (six in ten), 6 to 8 Floor (three) and 9 Undisclosed
  // (one).
  const int draw = Engine::Random::Range(0, 10);
  if (draw < 6) return PriceAccuracy::Bid;
  if (draw < 9) return PriceAccuracy::Floor;
  return PriceAccuracy::Undisclosed;
}

AdNetwork DrawNetwork() {
  const auto networks = Engine::EnumValues<AdNetwork>();
  return networks[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(networks.size())))];
}

std::string Lowercase(std::string text) {
  // tolower is defined only for unsigned char values and EOF, hence the cast for negative chars.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

AdImpression ImpressionSource::Next(AdFormat format) {
  AdImpression impression;
  impression.Network = DrawNetwork();
  impression.Format = format;
  const CpmRange range = CpmOf(format);
  impression.Cpm = static_cast<double>(Engine::Random::Range(range.Low, range.High));
  // A CPM of 12 dollars makes 0.012 dollars for this one impression.
  impression.Revenue = impression.Cpm / 1000.0;
  _lifetimeRevenue += impression.Revenue;
  impression.LifetimeRevenue = _lifetimeRevenue;
  impression.Accuracy = DrawAccuracy();
  const std::string network = Lowercase(Engine::ToString(impression.Network));
  impression.AdUnitId =
      fmt::format("{}-{}-{:04}", network, Lowercase(Engine::ToString(format)), Engine::Random::Range(0, 10000));
  // The bound of 2^30 fits an int and needs no more than eight hex digits.
  impression.CreativeId =
      fmt::format("{}-crv-{:08x}", network, static_cast<unsigned>(Engine::Random::Range(0, 1 << 30)));
  impression.ImpressionDepth = ++_depth;
  return impression;
}

}  // namespace Platform::Ads
