/*
 * Names a new player's step, logs the name and hands it to analytics; nothing here remembers
 * earlier steps, so sending once rests on SendFirstEvent and that name.
 */
#include "game/services/statistics/new_player_provider.h"

#include <fmt/format.h>

namespace App::Scripts::Services::Statistics {

NewPlayerProvider::NewPlayerProvider(bool debug)
    : _analytics(GetService<Kivo::Services::Analytics::IAnalyticsService>()), _debug(debug) {}

void NewPlayerProvider::SendStep(Data::NewPlayerStep step) {
  const std::string name = Engine::ToString(step);
  Debug(fmt::format("Player step '{0}'", name), _debug);
  if (_analytics) _analytics->SendFirstEvent(GetNewPlayerData(step), name);
}

}  // namespace App::Scripts::Services::Statistics
