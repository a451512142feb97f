/*
 * Builds the skill list from the catalogue and the saved levels, and sums the skills' values into
 * the derived numbers that Value returns. Inject fetches the services, then Init makes the list
 * and runs Calculate. A built skill carries a callback into this service, so a bought level either
 * rebuilds the sums or opens the reset question. Saved entries that cannot be built are kept aside
 * with their position, and UpdateProgress merges them back when the progress is written.
 */
#include "game/services/skills/skills_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/action.h"
#include "engine/core/type_name.h"
#include "game/data/localization_constants.h"
#include "game/services/skills/skill_table.h"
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

// Settings come first because Calculate dereferences them. With no saved skills the whole
// catalogue is taken at level 0, in the catalogue's order.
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
    for (const Progress::SkillData& saved : WithNewCatalogueSkills(progress.Skills)) {
      const auto record = StaticData::StaticDataExtensions::GetStaticData(saved.SkillId);
      // AddSkill dereferences the record, so a null one must be caught first. Only entries from
      // the save itself are kept aside; a catalogue newcomer that cannot be built has no level to
      // preserve.
      if ((!record || !AddSkill(record, saved.Level)) && Mentions(progress.Skills, saved.SkillId)) {
        // The current list size marks the place: the entry belongs before the skill that will get
        // this index.
        _unbuiltSkills.push_back({_skills.size(), saved});
      }
    }
  }
  Calculate();
}

// A skill added to the catalogue after the save was made (a content update) joins at
// level 0, before the first saved skill of a higher id; the saved skills keep their order.
std::vector<Progress::SkillData> SkillsService::WithNewCatalogueSkills(std::vector<Progress::SkillData> saved) const {
  if (!_staticData) return saved;
  for (const auto& [id, record] : _staticData->Skills()) {
    if (Mentions(saved, id)) continue;
    // With 1 and 3 saved, a new id 2 goes before 3; a new id 4 finds nothing higher and goes to
    // the end.
    const auto higher = std::find_if(saved.begin(), saved.end(), [id = id](const auto& s) { return s.SkillId > id; });
    saved.insert(higher, Progress::SkillData{id, 0});
  }
  return saved;
}

bool SkillsService::Mentions(const std::vector<Progress::SkillData>& skills, Data::SkillId id) {
  return std::any_of(skills.begin(), skills.end(), [id](const auto& skill) { return skill.SkillId == id; });
}

// Returns false, leaving the list untouched, when the type has no row or the record is not of the
// row's class.
bool SkillsService::AddSkill(const std::shared_ptr<const SkillStaticData>& staticData, std::int32_t level) {
  const SkillRow* row = SkillTable::Find(staticData->SkillType);
  if (row == nullptr) {
    Kivo::Extensions::EnumExtensions::ToEnumUnknown(staticData->SkillType);
    return false;
  }
  auto skill = row->Make(staticData, level, CallbackOf(*row));
  if (!skill) {
    Error(fmt::format("Skill '{0}' of type '{1}' has a '{2}' record instead of '{3}' and is left out",
                      Engine::ToString(staticData->SkillId), Engine::ToString(staticData->SkillType),
                      Engine::ClassName(*staticData), row->RecordClass),
          true);
    return false;
  }
  _skills.push_back(std::move(skill));
  return true;
}

Engine::Action<> SkillsService::CallbackOf(const SkillRow& row) {
  switch (row.Callback) {
    case SkillCallback::TryResetGame:
      return ENGINE_ACTION(&SkillsService::TryResetGame);
    case SkillCallback::Calculate:
      break;
  }
  return ENGINE_ACTION(&SkillsService::Calculate);
}

// The two bases of the settings, then each skill, in list order, adds its value to the
// derived value its row feeds.
void SkillsService::Calculate() {
  Debug("Calculating skills", _settings->Debug);
  // Assigning afresh drops the earlier sums, which would otherwise be counted again. With a
  // BombPerSec base of 1 and a skill worth 0.5 per level, level 3 gives 2.5 and level 4 gives 3.
  _values = {{SkillType::BombPerSec, _settings->BombPerSec}, {SkillType::BombPerZorbel, _settings->BombPerZorbel}};
  for (const auto& skill : _skills) {
    const SkillRow* row = SkillTable::RowOf(*skill);
    // Types without a base, such as BombRadius, start at 0 here, so their whole value comes from
    // the skills.
    if (row != nullptr && row->Feeds != SkillType::None) _values[row->Feeds] += skill->GetSkillValue();
  }
}

double SkillsService::Value(SkillType type) const {
  const auto found = _values.find(type);
  return found == _values.end() ? 0.0 : found->second;
}

// Runs after the level has been raised. It only asks: nothing is reset until the confirm button
// raises the event.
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
  // Otherwise the next save would write the old levels of these entries back.
  for (UnbuiltSkill& unbuilt : _unbuiltSkills) unbuilt.Saved.Level = 0;
  // Resetting a skill does not run its callback, so the sums are rebuilt here.
  Calculate();
}

void SkillsService::UpdateProgress(Progress::ProgressData& data) {
  data.Skills.clear();
  auto unbuilt = _unbuiltSkills.begin();
  // The extra round at i equal to the size writes entries that follow the last built skill. Saved
  // A, X, B with X unbuilt gives the list A, B and X before index 1, so the output is A, X, B
  // again. One forward pass is enough because the positions were recorded in rising order.
  for (std::size_t i = 0; i <= _skills.size(); ++i) {
    for (; unbuilt != _unbuiltSkills.end() && unbuilt->Before == i; ++unbuilt) data.Skills.push_back(unbuilt->Saved);
    if (i < _skills.size()) data.Skills.push_back({_skills[i]->SkillId(), _skills[i]->Level()});
  }
}

}  // namespace App::Scripts::Services::Skills
