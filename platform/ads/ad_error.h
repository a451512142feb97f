#pragma once

// Why an ad could not be loaded: a code and the SDK's text for it.
//
//   banner.OnFailed().Subscribe(ENGINE_ACTION(&MyAdapter::OnBannerFailed));
//   void MyAdapter::OnBannerFailed(IBannerView& view, const AdError& error) { Log(error.Message); }

#include <string>

#include "engine/core/enum.h"

namespace Platform::Ads {

ENGINE_ENUM(AdErrorCode, int, InternalError = 0, NoConnection = 1, NoFill = 2, Timeout = 3)

struct AdError {
  AdErrorCode Code = AdErrorCode::InternalError;
  std::string Message;

  friend bool operator==(const AdError&, const AdError&) = default;
};

}  // namespace Platform::Ads
