#include "game/services/skills/skills_service.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "game/data/localization_constants.h"
#include "game/services/skills/bomb_cooldown_skill.h"
#include "game/services/skills/bomb_per_sec_skill.h"
#include "game/services/skills/bomb_per_zorbel_skill.h"
#include "game/services/skills/bomb_radius_skill.h"
#include "game/services/skills/reset_game_skill.h"
#include "game/services/skills/zorbel_cooldown_skill.h"
#include "game/static_data/static_data_extensions.h"
#include "persistence/conversions/enum_extensions.h"
#include "persistence/translations/localization_extensions.h"

namespace App::Scripts::Services::Skills {

using Data::SkillType;
using Kivo::Services::SaveLoad::ISaveLoadService;
using StaticData::SkillStaticData;

void SkillsService::Inject() {
  _staticData = GetService<StaticData::IStaticDataService>();
  _saveLoad = GetService<ISaveLoadService<Progress::ProgressData>>();
  _ui = GetService<UI::IUIService>();
}

void SkillsService::Init() {
  if (_staticData) _settings = _staticData->SkillsSettings();
  // A missing settings asset has been reported by the static data; its defaults serve.
  if (!_settings) _settings = std::make_shared<const StaticData::SkillsSettings>();
  const Progress::ProgressData progress = _saveLoad ? _saveLoad->GetProgressData() : Progress::ProgressData{};
  if (progress.Skills.empty()) {
    if (_staticData) {
      for (const auto& [id, record] : _staticData->Skills()) AddSkill(record, 0);
    }
  } else {
    for (const Progress::SkillData& saved : progress.Skills) {
      const auto record = StaticData::StaticDataExtensions::GetStaticData(saved.SkillId);
      if (!record || !AddSkill(record, saved.Level)) _unbuiltSkills.push_back(saved);
    }
  }
  Calculate();
}

bool SkillsService::AddSkill(const std::shared_ptr<const SkillStaticData>& staticData, std::int32_t level) {
  const Engine::Action<> calculate = ENGINE_ACTION(&SkillsService::Calculate);
  switch (staticData->SkillType) {
    case SkillType::BombPerSec:
      return AddSkillOf<BombPerSecSkill>(staticData, level, calculate);
    case SkillType::BombPerZorbel:
      return AddSkillOf<BombPerZorbelSkill>(staticData, level, calculate);
    case SkillType::BombRadius:
      return AddSkillOf<BombRadiusSkill>(staticData, level, calculate);
    case SkillType::BombCooldown:
      return AddSkillOf<BombCooldownSkill>(staticData, level, calculate);
    case SkillType::ZorbelCooldown:
      return AddSkillOf<ZorbelCooldownSkill>(staticData, level, calculate);
    case SkillType::ResetGame:
      return AddSkillOf<ResetGameSkill>(staticData, level, ENGINE_ACTION(&SkillsService::TryResetGame));
    default:
      Kivo::Extensions::EnumExtensions::ToEnumUnknown(staticData->SkillType);
      return false;
  }
}

template <class TSkill>
bool SkillsService::AddSkillOf(const std::shared_ptr<const SkillStaticData>& staticData, std::int32_t level,
                               Engine::Action<> callback) {
  using TStaticData = typename TSkill::StaticDataType;
  auto typed = std::dynamic_pointer_cast<const TStaticData>(staticData);
  if (!typed) {
    Error(fmt::format("Skill '{0}' of type '{1}' has a '{2}' record instead of '{3}' and is left out",
                      Engine::ToString(staticData->SkillId), Engine::ToString(staticData->SkillType),
                      Engine::ClassName(*staticData), Engine::TypeName<TStaticData>()),
          true);
    return false;
  }
  _skills.push_back(std::make_shared<TSkill>(std::move(typed), level, std::move(callback)));
  return true;
}

void SkillsService::Calculate() {
  Debug("Calculating skills", _settings->Debug);
  _bombPerSec = _settings->BombPerSec + SumOf<BombPerSecSkill>();
  _bombPerZorbel = _settings->BombPerZorbel + SumOf<BombPerZorbelSkill>();
  _bombRadius = SumOf<BombRadiusSkill>();
  _bombCooldown = SumOf<BombCooldownSkill>();
  _zorbelCooldown = SumOf<ZorbelCooldownSkill>();
}

template <class TSkill>
double SkillsService::SumOf() const {
  double sum = 0;
  for (const auto& skill : _skills) {
    if (dynamic_cast<const TSkill*>(skill.get()) != nullptr) sum += skill->GetSkillValue();
  }
  return sum;
}

void SkillsService::TryResetGame() {
  using Data::LocalizationConstants;
  using Kivo::Extensions::LocalizationExtensions;
  auto* window = _ui ? _ui->CreateWindow(Data::WindowId::Confirmation) : nullptr;
  if (window == nullptr) return;
  window->SetDescription(LocalizationExtensions::ToLocalization(LocalizationConstants::Skill20Confirmation))
      .SetButtonNameConfirm(LocalizationExtensions::ToLocalization(LocalizationConstants::PlayAgain))
      .SetButtonNameCancel(LocalizationExtensions::ToLocalization(LocalizationConstants::ContinuePlaying))
      .SetCallbackConfirm(ENGINE_ACTION(&SkillsService::ResetGaveConfirm));
}

void SkillsService::ResetGaveConfirm() { _onResetGameConfirmed.Invoke(); }

void SkillsService::Reset() {
  for (const auto& skill : _skills) skill->Reset();
  for (Progress::SkillData& unbuilt : _unbuiltSkills) unbuilt.Level = 0;
  Calculate();
}

void SkillsService::UpdateProgress(Progress::ProgressData& data) {
  data.Skills.clear();
  for (const auto& skill : _skills) data.Skills.push_back({skill->SkillId(), skill->Level()});
  data.Skills.insert(data.Skills.end(), _unbuiltSkills.begin(), _unbuiltSkills.end());
}

}  // namespace App::Scripts::Services::Skills
