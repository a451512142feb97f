// The kivo-game executable itself, played by its bot: ten headless minutes whose
// progress a second run continues, the same summary from the same seed, the README's
// example summary, and twenty seconds in a window on a virtual display whose last frame
// shows the game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/common/engine_fixture.h"
#include "tests/common/png_pixels.h"
#include "tests/common/virtual_display.h"

namespace App::Testing {
namespace {

using Engine::Testing::PngPixels;
using Json = nlohmann::json;

struct GameRun {
  int ExitCode = -1;
  std::string Output;
  // The last line of standard output as written, and read as JSON (null when it is none).
  std::string LastText;
  Json LastLine;
};

class GameEndToEndTest : public Engine::Testing::EngineFixture {
 protected:
  // Runs kivo-game with `arguments` on the project's resources, or on `resources`.
  GameRun Game(const std::string& arguments, const std::filesystem::path& resources = {}) {
    const auto output = Root() / ("run" + std::to_string(++_runs) + ".out");
    const auto folder = resources.empty() ? std::filesystem::path(KIVO_SOURCE_DIR) / "resources" : resources;
    const std::string command = std::string("'") + KIVO_GAME_EXECUTABLE + "' " + arguments + " --resources '" +
                                folder.string() + "' > '" + output.string() + "' 2> /dev/null";
    GameRun run;
    const int status = std::system(command.c_str());
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    run.Output = text.str();
    std::string line;
    std::istringstream lines(run.Output);
    std::string& last = run.LastText;
    while (std::getline(lines, line)) last = line;
    run.LastLine = Json::parse(last, nullptr, false);
    if (run.LastLine.is_discarded()) run.LastLine = nullptr;
    return run;
  }

  std::string Data(const char* name) const { return "'" + (Root() / name).string() + "'"; }

 private:
  int _runs = 0;
};

// The skill levels of a summary, or of a stored progress record.
std::map<std::string, int> Levels(const Json& skills) {
  std::map<std::string, int> levels;
  if (skills.is_object()) {
    for (const auto& [name, level] : skills.items()) levels[name] = level.get<int>();
  } else {
    for (const auto& skill : skills) levels["Skill" + std::to_string(skill["SkillId"].get<int>())] = skill["Level"];
  }
  return levels;
}

TEST_F(GameEndToEndTest, TenMinutesOfAutoplayKillAndBuyEveryUpgradeAndTheNextRunGoesOnFromThere) {
  const GameRun first = Game("--headless --autoplay --seconds 600 --summary --seed 11 --data-dir " + Data("data"));
  ASSERT_EQ(first.ExitCode, 0);
  ASSERT_TRUE(first.LastLine.is_object()) << "the summary is the last line";
  const Json& summary = first.LastLine;
  EXPECT_GT(summary["kills"].get<long>(), 0);
  EXPECT_GT(summary["throws"].get<long>(), 0);
  const auto levels = Levels(summary["skills"]);
  EXPECT_EQ(levels.size(), 6u);
  for (const auto& [skill, level] : levels) {
    if (skill == "Skill20") {
      EXPECT_EQ(level, 0) << "the bot never buys the reset";
    } else {
      EXPECT_GT(level, 0) << skill;
    }
  }
  int bought = 0;
  for (const auto& entry : levels) bought += entry.second;
  EXPECT_EQ(summary["purchases"].get<int>(), bought);

  // What the run stored is what it summed up.
  const GameRun stored = Game("prefs get ProgressData --data-dir " + Data("data"));
  ASSERT_EQ(stored.ExitCode, 0);
  const Json progress = Json::parse(stored.Output);
  EXPECT_EQ(progress["PlayTimeSec"], summary["playTimeSec"]);
  EXPECT_EQ(progress["Bomb"].get<double>(), summary["balance"].get<double>());
  EXPECT_EQ(Levels(progress["Skills"]), levels);

  const GameRun second = Game("--headless --autoplay --seconds 30 --summary --seed 11 --data-dir " + Data("data"));
  ASSERT_EQ(second.ExitCode, 0);
  ASSERT_TRUE(second.LastLine.is_object());
  // Play time stands still while an ad covers the game; a second counts as it begins, so
  // 30 seconds count at most the seconds that begin at 0, 1, ... 30.
  EXPECT_GT(second.LastLine["playTimeSec"].get<long>(), summary["playTimeSec"].get<long>());
  EXPECT_LE(second.LastLine["playTimeSec"].get<long>(), summary["playTimeSec"].get<long>() + 31);
  for (const auto& [skill, level] : Levels(second.LastLine["skills"])) EXPECT_GE(level, levels.at(skill)) << skill;
}

TEST_F(GameEndToEndTest, TheSameSeedGivesTheSameSummaryButForTheFrameCosts) {
  const auto summary = [this](const char* folder) {
    GameRun run = Game("--headless --autoplay --seconds 90 --summary --seed 4 --data-dir " + Data(folder));
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(run.LastLine.is_object());
    for (const char* wallClock : {"frameCostAvgUs", "frameCostWorstUs"}) {
      EXPECT_TRUE(run.LastLine.contains(wallClock)) << wallClock;
      run.LastLine.erase(wallClock);
    }
    return run.LastLine;
  };
  const Json first = summary("one");
  EXPECT_GT(first["kills"].get<long>(), 0);
  EXPECT_EQ(summary("two"), first);
}

// The README's example of a summary: its command's arguments (the comment cut off) and
// the line after it that the command prints.
struct ReadmeExample {
  std::string Arguments;
  std::string Line;
};

ReadmeExample ReadmeSummaryExample() {
  constexpr std::string_view kCommand = "build/kivo-game ";
  std::ifstream readme(std::filesystem::path(KIVO_SOURCE_DIR) / "README.md");
  ReadmeExample example;
  std::string line;
  while (std::getline(readme, line)) {
    if (example.Arguments.empty()) {
      if (line.starts_with(kCommand) && line.find("--summary") != std::string::npos) {
        example.Arguments = line.substr(kCommand.size(), line.find('#') - kCommand.size());
      }
    } else if (line.starts_with("{\"")) {
      example.Line = line;
      break;
    }
  }
  return example;
}

Json WithoutFrameCosts(Json summary) {
  for (const char* wallClock : {"frameCostAvgUs", "frameCostWorstUs"}) summary.erase(wallClock);
  return summary;
}

// When the game's figures change on purpose, the README's line is replaced by the one
// this test prints, and nothing else.
TEST_F(GameEndToEndTest, TheReadmesExampleSummaryIsWhatItsCommandPrints) {
  const ReadmeExample example = ReadmeSummaryExample();
  ASSERT_FALSE(example.Arguments.empty()) << "no 'build/kivo-game ... --summary' command in the README";
  const Json expected = Json::parse(example.Line, nullptr, false);
  ASSERT_TRUE(expected.is_object()) << "no summary line after the README's command";
  // The command makes its own data directory with mktemp; here inside the test's folder.
  Engine::Testing::ScopedEnvironment environment;
  environment.Set("TMPDIR", Root().string());

  const GameRun run = Game(example.Arguments);
  ASSERT_EQ(run.ExitCode, 0) << example.Arguments;
  ASSERT_TRUE(run.LastLine.is_object()) << "no summary from " << example.Arguments;
  EXPECT_EQ(WithoutFrameCosts(run.LastLine), WithoutFrameCosts(expected))
      << "The README's example line should read:\n"
      << run.LastText;
}

// How many pixels of `png` inside the rectangle (fractions of the image, y from the top)
// lie within `tolerance` of `colour` on every channel, in the fullest cell of `cell`
// pixels a side: one sprite's worth, not a sprinkling over the whole area.
int FullestCell(const PngPixels& png, Engine::Color32 colour, int tolerance, float left, float top, float right,
                float bottom, int cell = 40) {
  const auto near = [&](std::uint32_t pixel) {
    const int channels[3] = {static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xFF),
                             static_cast<int>((pixel >> 8) & 0xFF)};
    return std::abs(channels[0] - colour.r) <= tolerance && std::abs(channels[1] - colour.g) <= tolerance &&
           std::abs(channels[2] - colour.b) <= tolerance;
  };
  const int x0 = static_cast<int>(left * png.Width);
  const int x1 = static_cast<int>(right * png.Width);
  const int y0 = static_cast<int>(top * png.Height);
  const int y1 = static_cast<int>(bottom * png.Height);
  int fullest = 0;
  for (int cy = y0; cy < y1; cy += cell / 2) {
    for (int cx = x0; cx < x1; cx += cell / 2) {
      int count = 0;
      for (int y = cy; y < std::min(cy + cell, y1); ++y) {
        for (int x = cx; x < std::min(cx + cell, x1); ++x) count += near(png.At(x, y)) ? 1 : 0;
      }
      fullest = std::max(fullest, count);
    }
  }
  return fullest;
}

// What of the game a screenshot fails to show.
std::vector<std::string> Missing(const PngPixels& shot) {
  // The play area lies between the balance and the shop; the character stands at its left.
  constexpr float kPlayTop = 0.17f;
  constexpr float kPlayBottom = 0.58f;
  const Engine::Color32 jacket{214, 72, 52, 255};
  const Engine::Color32 belly{190, 235, 150, 255};
  const Engine::Color32 bomb{52, 56, 82, 255};
  const Engine::Color32 blast{255, 200, 60, 255};
  const Engine::Color32 white{255, 255, 255, 255};
  const Engine::Color32 header{255, 217, 102, 255};
  std::vector<std::string> missing;
  const auto expect = [&missing](bool shown, const char* what) {
    if (!shown) missing.emplace_back(what);
  };
  expect(FullestCell(shot, jacket, 30, 0, kPlayTop, 0.3f, kPlayBottom) > 300, "the character");
  // A whole enemy fills some 350 pixels of a cell; one walking in from the edge, fewer.
  expect(FullestCell(shot, belly, 25, 0.2f, kPlayTop, 1, kPlayBottom) > 60, "an enemy");
  // A bomb in the hand or in flight, or the blast of the last one.
  expect(std::max(FullestCell(shot, bomb, 20, 0, kPlayTop, 1, kPlayBottom),
                  FullestCell(shot, blast, 30, 0.3f, kPlayTop, 1, kPlayBottom)) > 200,
         "a bomb or a blast");
  expect(FullestCell(shot, white, 12, 0.3f, 0.02f, 0.8f, 0.1f) > 100, "the balance's digits");
  expect(FullestCell(shot, header, 30, 0, 0.6f, 1, 0.67f) > 100, "the shop's header");
  expect(FullestCell(shot, white, 12, 0.15f, 0.67f, 0.75f, 0.75f) > 100, "the first item's title");
  return missing;
}

TEST_F(GameEndToEndTest, TwentySecondsInAWindowShowTheCharacterEnemiesABombTheBalanceAndTheShop) {
  if (!Engine::Testing::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
  auto display = Engine::Testing::VirtualDisplay::Start();
  ASSERT_TRUE(display) << "Xvfb did not start";
  Engine::Testing::ScopedEnvironment environment;
  Engine::Testing::UseDisplay(environment, *display);
  // The system's GL driver keeps a few allocations past exit; the headless runs check
  // the game's own memory.
  const char* asan = std::getenv("ASAN_OPTIONS");
  environment.Set("ASAN_OPTIONS", std::string(asan != nullptr ? asan : "") + ":detect_leaks=0");
  // No full-screen ad comes up to cover the last frame.
  CopyProjectResources(".");
  WriteResource("Platform/AdSdkSettings.json", R"({"InterstitialLoadSeconds": 3600, "RewardedLoadSeconds": 3600})");
  // Five minutes of play first: the Zorbels come often enough to be seen at any moment,
  // though the bot's blasts take most of them soon after they walk in.
  ASSERT_EQ(Game("--headless --autoplay --seconds 300 --data-dir " + Data("window"), ResourcesRoot()).ExitCode, 0);

  // The frame taken is whichever one the clock ends on, and the bot clears the field
  // fast: a moment that happens to miss something is taken again, twice at most.
  const auto file = Root() / "game.png";
  std::vector<std::string> missing;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const GameRun run = Game(
        "--autoplay --seconds 20 --screenshot '" + file.string() + "' --data-dir " + Data("window"), ResourcesRoot());
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const PngPixels shot = Engine::Testing::ReadPng(file);
    ASSERT_GT(shot.Width, 0);
    missing = Missing(shot);
    if (missing.empty()) break;
  }
  EXPECT_THAT(missing, ::testing::IsEmpty());
}

}  // namespace
}  // namespace App::Testing
