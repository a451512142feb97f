#pragma once

// The bomb balance, the game's only currency. Every change made by AddBomb, SubBomb or
// AddBombByKill raises OnBombUpdate with the new balance; Reset does not.
//
//   currency->OnBombUpdate().Subscribe(ENGINE_ACTION(&GameHUD::OnBombUpdate));
//   if (currency->SubBomb(skill->GetPrice())) skill->AddLevel();

#include "framework/services/i_service.h"

namespace Engine {
template <class... Args>
class Event;
}  // namespace Engine

namespace App::Scripts::Services::Currency {

class ICurrencyService : public virtual Kivo::Services::IProjectService {
 public:
  virtual Engine::Event<double>& OnBombUpdate() = 0;
  virtual double Bomb() const = 0;
  // Adds `bomb` (which may be negative); the balance stays between 0 and the largest
  // finite double. An amount that is not finite changes nothing (an error line says so).
  virtual void AddBomb(double bomb) = 0;
  // Pays `bomb` when the balance covers it; false, with nothing changed, when it does not
  // or when `bomb` is not finite.
  virtual bool SubBomb(double bomb) = 0;
  // Adds the skills' current bombs per kill.
  virtual void AddBombByKill() = 0;
  // Balance 0, without a notification.
  virtual void Reset() = 0;
};

}  // namespace App::Scripts::Services::Currency
