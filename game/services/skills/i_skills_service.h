#pragma once

// The skills the player buys, in shop order, and the five values they drive. The values
// are recomputed whenever a level changes; read them at the moment of use.
//
//   for (const auto& skill : skills->Skills()) { ... skill->GetPrice() ... }
//   const double radius = skills->BombRadius();

#include <memory>
#include <vector>

#include "framework/services/i_service.h"
#include "game/data/skill_type.h"
#include "game/services/skills/i_skill.h"

namespace Engine {
template <class... Args>
class Event;
}  // namespace Engine

namespace App::Scripts::Services::Skills {

class ISkillsService : public virtual Kivo::Services::IProjectService {
 public:
  virtual const std::vector<std::shared_ptr<ISkill>>& Skills() const = 0;
  // Bombs the player's autofill adds every second.
  virtual double BombPerSec() const = 0;
  // Bombs a kill pays.
  virtual double BombPerZorbel() const = 0;
  virtual double BombRadius() const = 0;
  // Seconds between two throws.
  virtual double BombCooldown() const = 0;
  // Seconds between two enemy spawns.
  virtual double ZorbelCooldown() const = 0;
  // The derived value that the skills of `type` feed (BombRadius() is the one of
  // SkillType::BombRadius); 0 for a type that the skill table has no row for.
  virtual double Value(Data::SkillType type) const = 0;
  // Every skill back to level 0 and the values recomputed; no skill's callback runs.
  virtual void Reset() = 0;
  // Raised when the player, having bought the reset skill, confirms starting again from
  // zero; the reset state answers it.
  virtual Engine::Event<>& OnResetGameConfirmed() = 0;
};

}  // namespace App::Scripts::Services::Skills
