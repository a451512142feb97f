#include "game/services/currency/currency_service.h"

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

void CurrencyService::AddBomb(double bomb) { SetBomb(_bomb + bomb); }

bool CurrencyService::SubBomb(double bomb) {
  if (_bomb < bomb) return false;
  _bomb -= bomb;
  _onBombUpdate.Invoke(_bomb);
  return true;
}

void CurrencyService::AddBombByKill() { AddBomb(_skills ? _skills->BombPerZorbel() : 0); }

// A sum that overflows to infinity is kept as the largest finite double. A NaN (from a
// damaged amount) counts as below 0: stored, it would make the saved progress unreadable.
void CurrencyService::SetBomb(double bomb) {
  constexpr double kMax = std::numeric_limits<double>::max();
  if (!(bomb >= 0)) {
    bomb = 0;
  } else if (bomb > kMax) {
    bomb = kMax;
  }
  _bomb = bomb;
  _onBombUpdate.Invoke(_bomb);
}

}  // namespace App::Scripts::Services::Currency
