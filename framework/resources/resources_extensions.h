#pragma once

// Settings records and data assets by resource path, with an error line that tells the
// developer what to create when one is missing:
//
//   auto settings = ResourcesExtensions::LoadResources<LoggerSettings>("Kivo/LoggerSettings");
//   // missing: "Resource file 'Assets/Resources/Kivo/LoggerSettings' not found. Select ..."
//   // damaged: one line naming the file and what is wrong with it
//   // one field damaged: one line naming the file and the field, which keeps its default

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/resources/resources.h"
#include "framework/settings/i_kivo_settings.h"

namespace Kivo::Extensions {

class ResourcesExtensions {
 public:
  template <class TResource>
  static std::shared_ptr<TResource> LoadResources(std::string_view source) {
    auto result = Engine::Resources::TryLoad<TResource>(source);
    if (result.Failure) {
      ReportUnreadable(*result.Failure);
    } else if (!result.Asset) {
      ReportMissing("Resource file 'Assets/Resources/", source, IsSettings<TResource>());
    }
    for (const auto& failure : result.FieldFailures) ReportUnreadable(failure);
    return std::move(result.Asset);
  }

  // Damaged files are reported one by one; "not found" only when the folder holds no
  // asset of the type and nothing damaged either.
  template <class TResources>
  static std::vector<std::shared_ptr<TResources>> LoadResourcesAll(std::string_view source) {
    auto result = Engine::Resources::TryLoadAll<TResources>(source);
    for (const auto& failure : result.Failures) ReportUnreadable(failure);
    if (result.Assets.empty() && result.Failures.empty()) {
      ReportMissing("Resource files 'Assets/Resources/", source, IsSettings<TResources>());
    }
    return std::move(result.Assets);
  }

  // A service's settings record; a missing or damaged one is reported as above and the
  // service goes on with the record's defaults.
  template <class TSettings>
  static std::shared_ptr<const TSettings> LoadSettings(std::string_view source) {
    if (auto settings = LoadResources<TSettings>(source)) return settings;
    return std::make_shared<const TSettings>();
  }

  static std::string NotFoundMessage(std::string_view prefix, std::string_view source, bool isSettings);

 private:
  template <class T>
  static constexpr bool IsSettings() {
    return std::is_base_of_v<Services::IKivoSettings, T>;
  }
  static void ReportMissing(std::string_view prefix, std::string_view source, bool isSettings);
  // The engine's line for the damaged file or field, through the logger.
  static void ReportUnreadable(const Engine::LoadFailure& failure);
};

}  // namespace Kivo::Extensions
