#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/event.h"
#include "framework/services/service_base.h"
#include "game/progress/progress_data.h"
#include "game/services/skills/i_skills_service.h"
#include "game/static_data/i_static_data_service.h"
#include "game/ui/i_ui_service.h"
#include "persistence/save_load/i_save_load_service.h"
#include "persistence/save_load/i_saved_progress.h"

namespace App::Scripts::Services::Skills {

struct SkillRow;

// Builds the skills in Init: from the saved levels, in their order, with the catalogue's
// skills that the save does not name at level 0; or on a first start from the whole
// catalogue in id order at level 0. Writes the levels back at every save.
//
// Buying the reset skill asks whether to start again from zero; only a confirmation
// resets. Either way the purchase stands.
//
// A saved skill that cannot be built (its id is not in the catalogue, or its record's
// class is not the one its SkillType names) is reported and left out of the shop, but
// its saved level is kept and written back in its place, so a damaged or older catalogue
// loses no progress.
class SkillsService final : public Kivo::Services::ServiceBase,
                            public ISkillsService,
                            public Kivo::Services::SaveLoad::ISavedProgress<Progress::ProgressData> {
 public:
  void Inject() override;

  const std::vector<std::shared_ptr<ISkill>>& Skills() const override { return _skills; }
  double BombPerSec() const override { return Value(Data::SkillType::BombPerSec); }
  double BombPerZorbel() const override { return Value(Data::SkillType::BombPerZorbel); }
  double BombRadius() const override { return Value(Data::SkillType::BombRadius); }
  double BombCooldown() const override { return Value(Data::SkillType::BombCooldown); }
  double ZorbelCooldown() const override { return Value(Data::SkillType::ZorbelCooldown); }
  double Value(Data::SkillType type) const override;
  void Reset() override;
  Engine::Event<>& OnResetGameConfirmed() override { return _onResetGameConfirmed; }

  void UpdateProgress(Progress::ProgressData& data) override;

 protected:
  void Init() override;

 private:
  // False, after its error line, when no skill could be made of `staticData`.
  bool AddSkill(const std::shared_ptr<const StaticData::SkillStaticData>& staticData, std::int32_t level);
  Engine::Action<> CallbackOf(const SkillRow& row);
  std::vector<Progress::SkillData> WithNewCatalogueSkills(std::vector<Progress::SkillData> saved) const;
  static bool Mentions(const std::vector<Progress::SkillData>& skills, Data::SkillId id);
  void Calculate();
  void TryResetGame();
  void ResetGaveConfirm();

  StaticData::SettingsRecord<StaticData::SkillsSettings> _settings;
  std::shared_ptr<StaticData::IStaticDataService> _staticData;
  std::shared_ptr<Kivo::Services::SaveLoad::ISaveLoadService<Progress::ProgressData>> _saveLoad;
  std::shared_ptr<UI::IUIService> _ui;
  std::vector<std::shared_ptr<ISkill>> _skills;
  // A saved level of a skill that could not be built, written back unchanged in its
  // place: before the skill of `Before` in Skills (after the last when there is none).
  struct UnbuiltSkill {
    std::size_t Before;
    Progress::SkillData Saved;
  };
  std::vector<UnbuiltSkill> _unbuiltSkills;
  // The derived values by the SkillType whose skills feed them; the result of the last Calculate.
  std::map<Data::SkillType, double> _values;
  Engine::Event<> _onResetGameConfirmed;
};

}  // namespace App::Scripts::Services::Skills
