#include "game/services/currency/currency_service.h"

#include <cmath>
#include <limits>

namespace App::Scripts::Services::Currency {

using Kivo::Services::SaveLoad::ISaveLoadService;

void CurrencyService::Inject() {
  _staticData = GetService<StaticData::IStaticDataService>();
  _saveLoad = GetService<ISaveLoadService<Progress::ProgressData>>();
  _skills = GetService<Skills::ISkillsService>();
}

// Without a progress service (its lookup has said so) the balance starts from 0.
void CurrencyService::Init() {
  if (_staticData) _settings = _staticData->CurrencySettings();
  _bomb = _saveLoad ? _saveLoad->GetProgressData().Bomb : 0;
}

// An amount that is not finite (from a damaged price or payout) would poison the balance
// and, stored, make the saved progress unreadable: it is refused and changes nothing.
void CurrencyService::AddBomb(double bomb) {
  if (!std::isfinite(bomb)) {
    Error("An amount of bombs that is not a finite number is not added", true);
    return;
  }
  SetBomb(_bomb + bomb);
}

bool CurrencyService::SubBomb(double bomb) {
  if (!std::isfinite(bomb)) {
    Error("A price in bombs that is not a finite number is not paid", true);
    return false;
  }
  if (_bomb < bomb) return false;
  _bomb -= bomb;
  _onBombUpdate.Invoke(_bomb);
  return true;
}

void CurrencyService::AddBombByKill() { AddBomb(_skills ? _skills->BombPerZorbel() : 0); }

// A sum that overflows to infinity is kept as the largest finite double.
void CurrencyService::SetBomb(double bomb) {
  constexpr double kMax = std::numeric_limits<double>::max();
  if (bomb < 0) {
    bomb = 0;
  } else if (bomb > kMax) {
    bomb = kMax;
  }
  _bomb = bomb;
  _onBombUpdate.Invoke(_bomb);
}

}  // namespace App::Scripts::Services::Currency
