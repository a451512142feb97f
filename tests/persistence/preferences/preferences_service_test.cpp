/*
 * Tests the preferences service against the real store beneath it. Values go in through one side
 * and are checked through the other: the service saves and PlayerPrefs shows the stored form, or
 * PlayerPrefs plants a value and the service reads it. Loading can also write, since a key that is
 * absent is first stored with its default. Debug is switched on in the settings, so the log lines
 * show which of these steps took place.
 */
#include "persistence/preferences/preferences_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "tests/common/framework_fixture.h"
#include "tests/common/sqlite_file.h"

namespace Kivo::Testing {
namespace {

using Engine::PlayerPrefs;
using Services::Preferences::PreferencesService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The numbers matter in the JSON test, where the member is stored by value; SaveEnum stores the
// name instead.
ENGINE_ENUM(QualityLevel, int, Low = 1, Medium = 2, High = 3)

struct Volume {
  int Level = 0;
  QualityLevel Quality = QualityLevel::Low;
  std::vector<double> Steps;
  // The stored JSON has the fields in the order listed here, so reordering them changes the text
  // the record test expects.
  ENGINE_FIELDS(Level, Quality, Steps)
};

class PreferencesServiceTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    WriteResource("Kivo/PreferencesSettings.json", R"({"Debug": true})");
    StartApplication();
    // Built here and not as a plain member, because the settings file and the application have to
    // be in place first. The lines logged up to this point are then cleared, so tests can compare
    // the log exactly.
    prefs = std::make_unique<PreferencesService>();
    Captured().Clear();
  }

  std::unique_ptr<PreferencesService> prefs;
};

TEST_F(PreferencesServiceTest, AFirstReadStoresTheDefaultThenReadsTheStore) {
  EXPECT_EQ(prefs->LoadInt("Coins", 0), 0);
  EXPECT_THAT(Captured().Lines(), ElementsAre("Prefs key 'Coins' not found", "Save int prefs. Key 'Coins', value '0'",
                                              "Load int prefs. Key 'Coins', value '0'"));
  EXPECT_TRUE(PlayerPrefs::HasKey("Coins"));
  Captured().Clear();
  // The default 9 has no effect, because the first read already stored 0 under the key.
  EXPECT_EQ(prefs->LoadInt("Coins", 9), 0);
  EXPECT_THAT(Captured().Lines(), ElementsAre("Prefs key 'Coins' found", "Load int prefs. Key 'Coins', value '0'"));
}

TEST_F(PreferencesServiceTest, BoolsAreStoredAsOneAndZero) {
  EXPECT_TRUE(prefs->LoadBool("Sound", true));
  EXPECT_EQ(PlayerPrefs::GetInt("Sound", -1), 1);
  EXPECT_TRUE(prefs->LoadBool("Sound", false));
  prefs->SaveBool("Sound", false);
  EXPECT_EQ(PlayerPrefs::GetInt("Sound", -1), 0);
  // Only a stored 1 reads as true. The key exists, so the default true is not used for 2 or -1
  // either.
  for (int stored : {2, -1}) {
    PlayerPrefs::SetInt("Sound", stored);
    EXPECT_FALSE(prefs->LoadBool("Sound", true)) << stored;
  }
}

TEST_F(PreferencesServiceTest, DoublesAreStoredAsInvariantTextWithFifteenDigits) {
  // Fifteen digits do not always bring the same double back: 0.1 + 0.2 is stored as "0.3" and
  // loads as 0.3. The value loaded is therefore compared with the stored text, not with the value
  // saved. Exponents start at 1E+15 and below 0.0001.
  const struct {
    double Value;
    const char* Stored;
  } cases[] = {{0.1, "0.1"},       {0.00001, "1E-05"}, {1e20, "1E+20"},
               {0.0001, "0.0001"}, {-2.5, "-2.5"},     {1e14, "100000000000000"},
               {1e15, "1E+15"},    {0.1 + 0.2, "0.3"}, {123456.789, "123456.789"}};
  for (const auto& test : cases) {
    prefs->SaveDouble("Balance", test.Value);
    EXPECT_EQ(PlayerPrefs::GetString("Balance"), test.Stored);
    EXPECT_DOUBLE_EQ(prefs->LoadDouble("Balance", 0), std::stod(test.Stored));
  }
}

TEST_F(PreferencesServiceTest, ADoubleKeyHoldingNoNumberIsAFormatError) {
  PlayerPrefs::SetInt("Balance", 5);
  // The default 1.0 stands in for an absent key, not for one whose content is no number, so
  // callers have to expect the exception.
  EXPECT_THROW(prefs->LoadDouble("Balance", 1.0), std::invalid_argument);
}

TEST_F(PreferencesServiceTest, AValueTheStoreCannotReadIsAnErrorLineNotATruncatedNumber) {
  prefs->SaveInt("Coins", 1);
  {
    // The block closes this second connection before the service reads. 4294967297 is 2^32 + 1;
    // cut down to 32 bits it would give 1, the very value saved above, and the loss would go
    // unnoticed.
    Engine::Testing::SqliteFile raw(PlayerPrefs::GetFilePath());
    ASSERT_TRUE(raw.Execute("UPDATE prefs SET value = 4294967297 WHERE key = 'Coins';"));
  }
  Captured().Clear();
  EXPECT_EQ(prefs->LoadInt("Coins", 7), 0) << "the store's answer for a key without an int";
  EXPECT_FALSE(prefs->LoadBool("Coins", true));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ::testing::Each(::testing::HasSubstr("the value of 'Coins' cannot be read")));
  EXPECT_EQ(Captured().Lines(Engine::LogChannel::Error).size(), 1u) << "one line per unreadable value";
}

TEST_F(PreferencesServiceTest, EnumsAreStoredByNameAndReadBackForgivingly) {
  prefs->SaveEnum("Quality", QualityLevel::High);
  EXPECT_EQ(PlayerPrefs::GetString("Quality"), "High");
  EXPECT_EQ(prefs->LoadEnum("Quality", QualityLevel::Low), QualityLevel::High);
  // Reading follows the enum parser: a name in the wrong case or an unknown one gives the default
  // Low, while the number 3 is accepted as High.
  const struct {
    const char* Stored;
    QualityLevel Read;
  } cases[] = {{"high", QualityLevel::Low}, {"3", QualityLevel::High}, {"nonsense", QualityLevel::Low}};
  for (const auto& test : cases) {
    PlayerPrefs::SetString("Quality", test.Stored);
    EXPECT_EQ(prefs->LoadEnum("Quality", QualityLevel::Low), test.Read) << test.Stored;
  }
}

TEST_F(PreferencesServiceTest, RecordsAreStoredAsTheirJson) {
  Volume volume{7, QualityLevel::Medium, {0.5, 1}};
  prefs->SaveJson("Volume", volume);
  // The enum is written as its number 2, and the whole double 1 as 1.0, so it stays recognisable
  // as floating point.
  EXPECT_EQ(PlayerPrefs::GetString("Volume"), R"({"Level":7,"Quality":2,"Steps":[0.5,1.0]})");
  const Volume loaded = prefs->LoadJson("Volume", Volume{});
  EXPECT_EQ(loaded.Level, 7);
  EXPECT_EQ(loaded.Quality, QualityLevel::Medium);
  EXPECT_THAT(loaded.Steps, ElementsAre(0.5, 1.0));
  EXPECT_EQ(Captured().Lines().back(), "Load json prefs. Key 'Volume', value 'Volume'");
}

TEST_F(PreferencesServiceTest, EmptyKeysWriteNothingAndReportAnError) {
  prefs->SaveString("", "x");
  prefs->DeleteKey("");
  EXPECT_FALSE(prefs->HasKey(""));
  // SaveString and DeleteKey report the same line, while HasKey just answers false. The log is
  // checked before the load below, so lines from that load do not count.
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("Save key cannot be null or empty", "Save key cannot be null or empty"));
  EXPECT_EQ(prefs->LoadInt("", 5), 0) << "an empty key reads what the store holds for an absent key";
}

TEST_F(PreferencesServiceTest, EveryWriteIsFlushedToDisk) {
  prefs->SaveString("Name", "Varnokel");
  prefs->SaveFloat("Pitch", 0.25f);
  // Reopening the store from the same directory makes the reads below come from the file. They go
  // through PlayerPrefs, so the log holds the two save lines alone.
  PlayerPrefs::Close();
  PlayerPrefs::Open(DataDirectory());
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "Varnokel");
  EXPECT_EQ(PlayerPrefs::GetFloat("Pitch"), 0.25f);
  EXPECT_THAT(Captured().Lines(), ElementsAre("Save string prefs. Key 'Name', value 'Varnokel'",
                                              "Save float prefs. Key 'Pitch', value '0.25'"));
}

TEST_F(PreferencesServiceTest, DeleteAllRemovesEveryServicesKeys) {
  prefs->SaveInt("Ads", 3);
  // Written past the service, as another owner of the store would do. DeleteAll clears the whole
  // store and not just the keys saved through this service; DeleteKey is the call for a single
  // key.
  PlayerPrefs::SetString("ProgressData", "{}");
  prefs->DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("Ads"));
  EXPECT_FALSE(PlayerPrefs::HasKey("ProgressData"));
  EXPECT_EQ(Captured().Lines().back(), "Delete all prefs keys");
}

}  // namespace
}  // namespace Kivo::Testing
