#pragma once

// The run second by second, as JSON lines in a file (--trace), for the balance report: at
// every whole second of the run's clock one line with the play time, the balance, what
// play (the autofill and the kills) and rewarded ads earned in that second, the kills so
// far, the skill levels and whether an ad covers the game; and one line per purchase, at
// the moment it was made, with the level bought and the price paid:
//
//   {"t":91,"playTimeSec":89,"balance":412.5,"income":9,"reward":0,"kills":80,
//    "skills":{"Skill1":4,...},"ad":true}
//   {"t":92.358,"purchase":"Skill3","level":5,"price":92.8}
//
// The run's clock is the one --seconds counts (virtual when headless, so a seed gives the
// same trace): it goes on under an ad, while play time stands still. Play time, balance,
// kills and levels are gathered as the summary gathers them, so the last line of a run of
// whole seconds holds the summary's figures.
//
//   auto trace = RunTrace::Open("run.jsonl");   // nullptr, with an error line, when it cannot
//   application.AddModule(trace);
//   application.Run();
//   const bool written = trace->Finish();

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_module.h"

namespace App::Cli {

class RunTrace final : public Engine::IEngineModule {
 public:
  // Creates or empties `file`; nullptr, with an error line saying why, when it cannot.
  static std::shared_ptr<RunTrace> Open(const std::filesystem::path& file);

  // After the frame's purchases and earnings: follows them, and writes the line of every
  // second the clock has reached.
  void EndFrame() override;
  // Closes the file; false, with an error line, when not every line reached it.
  bool Finish();

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  // A skill as the last frame left it.
  struct SkillSeen {
    std::int32_t Level = 0;
    double Price = 0;
  };

  RunTrace(std::filesystem::path path, std::FILE* file);

  // Writes the purchases since the last frame; returns what they cost.
  double FollowPurchases();
  void WriteSecond(std::int64_t second);
  void WriteLine(const std::string& line);

  std::filesystem::path _path;
  std::unique_ptr<std::FILE, FileCloser> _file;
  // The first failed write's error number; nothing more is written after it.
  int _writeError = 0;
  std::int64_t _nextSecond = 1;
  // Nothing to compare with before the game's services are there.
  bool _seenGame = false;
  double _balance = 0;
  std::vector<SkillSeen> _skills;
  // The application holds the game still in a frame that starts under a cover, the
  // frame in which the ad closes and pays its reward included.
  bool _covered = false;
  double _income = 0;
  double _reward = 0;
};

}  // namespace App::Cli
