#pragma once

// The game's project services over a headless application, with a progress service
// that keeps the record in memory and the skill catalogue written by the test:
//
//   WriteSkill("Skill1", R"("$type": "BombPerSecStaticData", "SkillType": "BombPerSec", "BombPerSec": 0.5)");
//   StartServices({.Bomb = 10});
//   Currency().SubBomb(10);

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/factory/factory_service.h"
#include "framework/state_machine/state_machine_service.h"
#include "game/services/currency/currency_service.h"
#include "game/services/skills/skills_service.h"
#include "game/static_data/static_data_service.h"
#include "game/ui/ui_service.h"
#include "tests/common/project_scope_fixture.h"
#include "tests/game/services/support/recording_progress_service.h"

namespace App::Testing {

class GameServicesFixture : public Kivo::Testing::ProjectScopeFixture {
 protected:
  using ProgressData = Scripts::Progress::ProgressData;

  // One record of the skill catalogue; `fields` are its members after the id.
  void WriteSkill(std::string_view skillId, std::string_view fields) const {
    WriteResource(fmt::format("Services/SkillStaticData/{0}.json", skillId),
                  fmt::format(R"({{"SkillId": "{0}", {1}}})", skillId, fields));
  }
  // Leaves only these records of the skill catalogue, whose files are named by their
  // SkillId: a test over the shipped content names the skills it keeps, so that content
  // added later leaves it alone.
  void KeepSkills(std::initializer_list<std::string_view> kept) const {
    for (const auto& entry : std::filesystem::directory_iterator(ResourcesRoot() / "Services/SkillStaticData")) {
      if (std::find(kept.begin(), kept.end(), entry.path().stem().string()) == kept.end()) {
        std::filesystem::remove_all(entry.path());
      }
    }
  }
  void WriteSkillsSettings(int bombPerSec, int bombPerZorbel, bool debug = false) const {
    WriteResource(
        "Services/SkillsSettings.json",
        fmt::format(R"({{"Debug": {0}, "BombPerSec": {1}, "BombPerZorbel": {2}}})", debug, bombPerSec, bombPerZorbel));
  }

  // Registers the state machine, factory, UI, static data, currency and skills services
  // over `stored` and sets them up, with the services registered before.
  void StartServices(ProgressData stored = {}) {
    Container();  // the services load their settings from the running application
    _stateMachine = Register<Kivo::Services::StateMachine::IStateMachineService>(
        std::make_shared<Kivo::Services::StateMachine::StateMachineService>());
    Register<Kivo::Services::Factory::IFactoryService>(std::make_shared<Kivo::Services::Factory::FactoryService>());
    Register<Scripts::Services::UI::IUIService>(std::make_shared<Scripts::Services::UI::UIService>());
    _progress = Register<Kivo::Services::SaveLoad::ISaveLoadService<ProgressData>>(
        std::make_shared<RecordingProgressService>(std::move(stored)));
    Register<Scripts::Services::StaticData::IStaticDataService>(
        std::make_shared<Scripts::Services::StaticData::StaticDataService>());
    _currency = Register<Scripts::Services::Currency::ICurrencyService>(
        std::make_shared<Scripts::Services::Currency::CurrencyService>());
    _skills = Register<Scripts::Services::Skills::ISkillsService>(
        std::make_shared<Scripts::Services::Skills::SkillsService>());
    SetUpProject();
  }

  Kivo::Services::StateMachine::IStateMachineService& StateMachine() { return *_stateMachine; }
  RecordingProgressService& Progress() { return *_progress; }
  Scripts::Services::Currency::CurrencyService& Currency() { return *_currency; }
  Scripts::Services::Skills::SkillsService& Skills() { return *_skills; }

  // The error lines, without those of resources the test did not write.
  std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (auto& line : Captured().Lines(Engine::LogChannel::Error)) {
      if (line.find("'Assets/Resources/") == std::string::npos) errors.push_back(std::move(line));
    }
    return errors;
  }

  // The stored record after one save.
  ProgressData Saved() {
    _progress->SaveProgress(Kivo::Services::SaveLoad::SaveType::Manual);
    return _progress->Stored;
  }

 private:
  std::shared_ptr<Kivo::Services::StateMachine::StateMachineService> _stateMachine;
  std::shared_ptr<RecordingProgressService> _progress;
  std::shared_ptr<Scripts::Services::Currency::CurrencyService> _currency;
  std::shared_ptr<Scripts::Services::Skills::SkillsService> _skills;
};

}  // namespace App::Testing
