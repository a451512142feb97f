#pragma once

// What happened in this run, counted where it happens: enemies killed, bombs thrown and
// upgrades bought. The run's summary reports the counts.
//
//   RunTally::CountKill();
//   RunTally::Kills();

#include <cstdint>

namespace App::Scripts::Tally {

class RunTally {
 public:
  static void CountKill() { ++s_kills; }
  static void CountThrow() { ++s_throws; }
  static void CountPurchase() { ++s_purchases; }

  static std::int64_t Kills() { return s_kills; }
  static std::int64_t Throws() { return s_throws; }
  static std::int64_t Purchases() { return s_purchases; }

  // Back to no counts, for a new run.
  static void Reset() {
    s_kills = 0;
    s_throws = 0;
    s_purchases = 0;
  }

 private:
  static inline std::int64_t s_kills = 0;
  static inline std::int64_t s_throws = 0;
  static inline std::int64_t s_purchases = 0;
};

}  // namespace App::Scripts::Tally
