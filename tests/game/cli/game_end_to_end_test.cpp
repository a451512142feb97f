// The kivo-game executable itself, played by its bot: ten headless minutes whose
// progress a second run continues, the same summary from the same seed, the README's
// example summary, and a few seconds in windows of four shapes on virtual displays whose
// last frames show the whole game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/common/engine_fixture.h"
#include "tests/common/png_pixels.h"
#include "tests/common/virtual_display.h"
#include "tests/game/support/scene_file_edits.h"
#include "tests/game/support/shipped_skills.h"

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
  // One run of kivo-game: its arguments, and the X display of its window (empty: the
  // test's own environment).
  struct Call {
    std::string Arguments;
    std::string Display;
  };

  // Runs kivo-game with `arguments` on the project's resources, or on `resources`.
  GameRun Game(const std::string& arguments, const std::filesystem::path& resources = {}) {
    return Games({{arguments, ""}}, resources).front();
  }

  // Runs kivo-game once for each call, all at the same time.
  std::vector<GameRun> Games(const std::vector<Call>& calls, const std::filesystem::path& resources = {}) {
    const auto folder = resources.empty() ? std::filesystem::path(KIVO_SOURCE_DIR) / "resources" : resources;
    std::string command;
    std::vector<std::filesystem::path> outputs;
    for (const Call& call : calls) {
      const auto output = Root() / ("run" + std::to_string(++_runs) + ".out");
      outputs.push_back(output);
      const std::string display = call.Display.empty() ? "" : "DISPLAY=" + call.Display + " ";
      command += "(" + display + "'" + KIVO_GAME_EXECUTABLE + "' " + call.Arguments + " --resources '" +
                 folder.string() + "' > '" + output.string() + "' 2> /dev/null; echo $? > '" + output.string() +
                 ".status') & ";
    }
    EXPECT_EQ(std::system((command + "wait").c_str()), 0) << "the shell that runs them";
    std::vector<GameRun> played;
    for (const auto& output : outputs) played.push_back(Read(output));
    return played;
  }

  std::string Data(const char* name) const { return "'" + (Root() / name).string() + "'"; }

 private:
  static GameRun Read(const std::filesystem::path& output) {
    GameRun run;
    std::ifstream(output.string() + ".status") >> run.ExitCode;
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
  std::set<std::string> summed;
  std::set<std::string> shipped;
  for (const auto& entry : levels) summed.insert(entry.first);
  for (const auto id : ShippedSkills()) shipped.insert(Engine::ToString(id));
  EXPECT_EQ(summed, shipped);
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

// How many pixels of `png` inside the rectangle (pixels, y from the top) lie within
// `tolerance` of `colour` on every channel, in the fullest square cell of `cell` pixels a
// side: one sprite's worth, not a sprinkling over the whole area.
int FullestCell(const PngPixels& png, Engine::Color32 colour, int tolerance, float left, float top, float right,
                float bottom, int cell) {
  const auto near = [&](std::uint32_t pixel) {
    const int channels[3] = {static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xFF),
                             static_cast<int>((pixel >> 8) & 0xFF)};
    return std::abs(channels[0] - colour.r) <= tolerance && std::abs(channels[1] - colour.g) <= tolerance &&
           std::abs(channels[2] - colour.b) <= tolerance;
  };
  const int x0 = std::max(0, static_cast<int>(left));
  const int x1 = std::min(png.Width, static_cast<int>(right));
  const int y0 = std::max(0, static_cast<int>(top));
  const int y1 = std::min(png.Height, static_cast<int>(bottom));
  const int step = std::max(1, cell / 2);
  int fullest = 0;
  for (int cy = y0; cy < y1; cy += step) {
    for (int cx = x0; cx < x1; cx += step) {
      int count = 0;
      for (int y = cy; y < std::min(cy + cell, y1); ++y) {
        for (int x = cx; x < std::min(cx + cell, x1); ++x) count += near(png.At(x, y)) ? 1 : 0;
      }
      fullest = std::max(fullest, count);
    }
  }
  return fullest;
}

// The clear colour the test gives the game's camera: no art of the game comes near it.
constexpr Engine::Color32 kClear{255, 0, 255, 255};

// The pixels on the screenshot's four edges that show the clear colour.
int ClearEdgePixels(const PngPixels& shot) {
  int clear = 0;
  const auto count = [&](int x, int y) {
    const std::uint32_t pixel = shot.At(x, y);
    const int r = static_cast<int>(pixel >> 24);
    const int g = static_cast<int>((pixel >> 16) & 0xFF);
    const int b = static_cast<int>((pixel >> 8) & 0xFF);
    clear += std::abs(r - kClear.r) + std::abs(g - kClear.g) + std::abs(b - kClear.b) < 60 ? 1 : 0;
  };
  for (int x = 0; x < shot.Width; ++x) {
    count(x, 0);
    count(x, shot.Height - 1);
  }
  for (int y = 0; y < shot.Height; ++y) {
    count(0, y);
    count(shot.Width - 1, y);
  }
  return clear;
}

// What of the game a screenshot fails to show. The world shows at least 9 x 16 units, so a
// unit is the smaller of height / 16 and width / 9 pixels; the UI fits its 1080 x 1920
// reference, so a UI unit is the smaller of width / 1080 and height / 1920 pixels; the
// shop fills the bottom 40 % and the character stands about a unit from the left edge.
// Counts are set for the 540 x 960 window (60 pixels a unit, half a pixel a UI unit) and
// scale with the area of a sprite or a glyph.
std::vector<std::string> Missing(const PngPixels& shot) {
  const float width = static_cast<float>(shot.Width);
  const float height = static_cast<float>(shot.Height);
  const float world = std::min(height / 16, width / 9) / 60;
  const float ui = std::min(width / 1080, height / 1920) / 0.5f;
  const int worldCell = static_cast<int>(40 * world);
  const int uiCell = static_cast<int>(40 * ui);
  const auto worldCount = [world](float count) { return static_cast<int>(count * world * world); };
  const auto uiCount = [ui](float count) { return static_cast<int>(count * ui * ui); };
  const float shopTop = 0.6f * height;
  const float unit = 60 * world;

  const Engine::Color32 jacket{214, 72, 52, 255};
  const Engine::Color32 belly{190, 235, 150, 255};
  const Engine::Color32 bomb{52, 56, 82, 255};
  const Engine::Color32 blast{255, 200, 60, 255};
  const Engine::Color32 white{255, 255, 255, 255};
  const Engine::Color32 header{255, 217, 102, 255};
  std::vector<std::string> missing;
  const auto expect = [&missing](int found, int needed, const std::string& what) {
    if (found <= needed) missing.push_back(what + " (" + std::to_string(found) + " of " + std::to_string(needed) + ")");
  };
  if (const int clear = ClearEdgePixels(shot); clear > 0) missing.push_back(std::to_string(clear) + " edge pixels of clear colour");
  expect(FullestCell(shot, jacket, 30, 0, 0, 3 * unit, shopTop, worldCell), worldCount(300), "the character");
  // A whole enemy fills some 350 pixels of a cell; one walking in from the edge, fewer.
  expect(FullestCell(shot, belly, 25, 2 * unit, 0, width, shopTop, worldCell), worldCount(60), "an enemy");
  // A bomb in the hand or in flight, or the blast of the last one.
  expect(std::max(FullestCell(shot, bomb, 20, 0, 0, width, shopTop, worldCell),
                  FullestCell(shot, blast, 30, 2 * unit, 0, width, shopTop, worldCell)),
         worldCount(200), "a bomb or a blast");
  const float uiUnit = 0.5f * ui;
  expect(FullestCell(shot, white, 12, width / 2 - 300 * uiUnit, 40 * uiUnit, width / 2 + 300 * uiUnit, 190 * uiUnit,
                     uiCell),
         uiCount(100), "the balance's digits");
  expect(FullestCell(shot, header, 30, 0, shopTop, width, shopTop + 128 * uiUnit, uiCell), uiCount(100),
         "the shop's header");
  expect(FullestCell(shot, white, 12, 0, shopTop + 128 * uiUnit, width, shopTop + 320 * uiUnit, uiCell),
         uiCount(100), "the first cards' titles");
  return missing;
}

TEST_F(GameEndToEndTest, InAWindowOfEveryShapeTheFieldFillsItAndShowsTheCharacterEnemiesABombTheBalanceAndTheShop) {
  if (!Engine::Testing::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
  // A display for each shape, so that each window keeps the focus (a game whose window
  // loses it stands paused) and all of them play at once.
  const std::vector<std::string> shapes = {"540x960", "1280x720", "1024x1024", "320x480"};
  std::vector<Engine::Testing::VirtualDisplay> displays;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    auto display = Engine::Testing::VirtualDisplay::Start();
    ASSERT_TRUE(display) << "Xvfb did not start";
    displays.push_back(std::move(*display));
  }
  Engine::Testing::ScopedEnvironment environment;
  Engine::Testing::UseDisplay(environment, displays.front());
  // The system's GL driver keeps a few allocations past exit; the headless runs check
  // the game's own memory.
  const char* asan = std::getenv("ASAN_OPTIONS");
  environment.Set("ASAN_OPTIONS", std::string(asan != nullptr ? asan : "") + ":detect_leaks=0");
  // No full-screen ad comes up to cover the last frame.
  CopyProjectResources(".");
  WriteResource("Platform/AdSdkSettings.json", R"({"InterstitialLoadSeconds": 3600, "RewardedLoadSeconds": 3600})");
  SetCameraBackground(ResourcesRoot() / "Scenes/Game.json", "Main Camera", kClear);
  // Five minutes of play first: the Zorbels come often enough to be seen at any moment,
  // though the bot's blasts take most of them soon after they walk in.
  ASSERT_EQ(Game("--headless --autoplay --seconds 300 --data-dir " + Data("played"), ResourcesRoot()).ExitCode, 0);

  // Each window plays on from that progress. The frame taken is whichever one the clock
  // ends on, and the bot clears the field fast: a shape whose moment happens to miss
  // something is taken again, twice at most.
  std::map<std::string, std::vector<std::string>> missing;
  for (const std::string& shape : shapes) missing[shape] = {"no screenshot"};
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::vector<std::string> again;
    std::vector<Call> calls;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      const std::string& shape = shapes[i];
      if (missing[shape].empty()) continue;
      const std::string folder = "window-" + shape;
      std::filesystem::remove_all(Root() / folder);
      std::filesystem::copy(Root() / "played", Root() / folder, std::filesystem::copy_options::recursive);
      again.push_back(shape);
      calls.push_back({"--autoplay --seconds 8 --window " + shape + " --screenshot '" +
                           (Root() / (shape + ".png")).string() + "' --data-dir " + Data(folder.c_str()),
                       displays[i].Name()});
    }
    if (again.empty()) break;
    const std::vector<GameRun> played = Games(calls, ResourcesRoot());
    for (std::size_t i = 0; i < again.size(); ++i) {
      ASSERT_EQ(played[i].ExitCode, 0) << again[i] << ": " << played[i].Output;
      const PngPixels shot = Engine::Testing::ReadPng(Root() / (again[i] + ".png"));
      ASSERT_EQ(std::to_string(shot.Width) + "x" + std::to_string(shot.Height), again[i]);
      missing[again[i]] = Missing(shot);
    }
  }
  for (const auto& [shape, seen] : missing) EXPECT_THAT(seen, ::testing::IsEmpty()) << shape;
}

}  // namespace
}  // namespace App::Testing
