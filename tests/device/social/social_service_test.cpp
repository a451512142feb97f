/*
 * Runs the real social service with a recording URL opener in place of the system's, and reads the
 * results from three places: the opener's list, PlayerPrefs and the captured log. Tests with their
 * own settings write Kivo/SocialSettings.json before the service is created, since its settings
 * are loaded by the time it is registered. Start then registers the preferences and social
 * services, sets up the project and clears the log. Restart stands between two runs of the game
 * and separates what is kept in memory from what is stored.
 */
#include "device/social/social_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/os/recording_url_opener.h"
#include "engine/prefs/player_prefs.h"
#include "persistence/preferences/preferences_service.h"
#include "tests/common/project_scope_fixture.h"

namespace Kivo::Testing {
namespace {

using Engine::PlayerPrefs;
using Services::Preferences::IPreferencesService;
using Services::Preferences::PreferencesService;
using Services::Social::ISocialService;
using Services::Social::SocialId;
using Services::Social::SocialService;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SocialServiceTest : public ProjectScopeFixture {
 protected:
  // Members are initialized before this body runs, so the opener declared below already exists
  // here.
  SocialServiceTest() { Engine::UrlOpener::SetCurrent(opener); }
  // The current opener is global; resetting it keeps this test's recorder out of the next test.
  ~SocialServiceTest() override { Engine::UrlOpener::SetCurrent(nullptr); }

  // Brings up one run of the game. Clearing the log last leaves only the lines that the test's own
  // calls write, so tests can match the log exactly.
  std::shared_ptr<SocialService> Start() {
    Register<IPreferencesService>(std::make_shared<PreferencesService>());
    auto social = Register<ISocialService>(std::make_shared<SocialService>());
    SetUpProject();
    Captured().Clear();
    return social;
  }

  std::shared_ptr<Engine::RecordingUrlOpener> opener = std::make_shared<Engine::RecordingUrlOpener>();
};

TEST_F(SocialServiceTest, TheOfferIsMadeUntilSeenInThisRunOrForGoodByThisPlayer) {
  auto social = Start();
  EXPECT_TRUE(social->TryOpenFeedback());
  social->SetOpenByThisSession();
  EXPECT_FALSE(social->TryOpenFeedback());
  // The run's flag must not reach the stored preferences, or the offer would stay away after a
  // restart.
  EXPECT_FALSE(PlayerPrefs::GetInt("SocialSettings_isOpenedByThisUser", 0));

  Restart();
  social = Start();
  EXPECT_TRUE(social->TryOpenFeedback()) << "a run's own flag is forgotten at the next start";
  social->SetOpenByThisUser();
  EXPECT_FALSE(social->TryOpenFeedback());
  // Unlike the run's flag, this one is stored at once as 1 under the settings key plus
  // '_isOpenedByThisUser'.
  EXPECT_EQ(PlayerPrefs::GetInt("SocialSettings_isOpenedByThisUser", 0), 1);

  Restart();
  social = Start();
  EXPECT_FALSE(social->TryOpenFeedback()) << "the player's flag is kept on the data directory";
}

TEST_F(SocialServiceTest, TheStoredFlagIsNamedAfterThePrefsKey) {
  WriteResource("Kivo/SocialSettings.json", R"({"PrefsKey": "Rate"})");
  // With PrefsKey 'Rate' the flag is stored as 'Rate_isOpenedByThisUser', and the name built from
  // the default key must stay unused.
  Start()->SetOpenByThisUser();
  EXPECT_EQ(PlayerPrefs::GetInt("Rate_isOpenedByThisUser", 0), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("SocialSettings_isOpenedByThisUser"));
}

TEST_F(SocialServiceTest, TheFeedbackMailCarriesTheEscapedHeaderAndAnEmptyBody) {
  WriteResource("Kivo/SocialSettings.json",
                R"({"Debug": true, "FeedbackMail": "team@kivo.test", "MailHeader": "Tom & Jerry?body=x 100%"})");
  Start()->OpenMail();
  // Unescaped, the header's '&', '?' and '=' could start a mail field of their own. Here a space
  // becomes %20, '&' %26, '?' %3F, '=' %3D and '%' %25, so 'body=x' stays part of the subject.
  EXPECT_THAT(opener->Opened(),
              ElementsAre("mailto:team@kivo.test?subject=Tom%20%26%20Jerry%3Fbody%3Dx%20100%25&body="));
  EXPECT_THAT(Captured().Lines(), ElementsAre("Open mail to: 'team@kivo.test'"));
}

TEST_F(SocialServiceTest, TheStorePageIsOpenedExactlyAsConfigured) {
  WriteResource("Kivo/SocialSettings.json",
                R"({"Debug": true, "GooglePlayUrl": "https://play.google.com/store/apps/details?id=org.kivo.bombs"})");
  Start()->OpenStore();
  EXPECT_THAT(opener->Opened(), ElementsAre("https://play.google.com/store/apps/details?id=org.kivo.bombs"));
  EXPECT_THAT(Captured().Lines(),
              ElementsAre("Open google play: 'https://play.google.com/store/apps/details?id=org.kivo.bombs'"));
}

TEST_F(SocialServiceTest, ALinkIsOpenedFromTheFirstEntryOfItsId) {
  WriteResource("Kivo/SocialSettings.json", R"({"Debug": true, "SocialData": [
    {"SocialId": 11, "Url": "https://t.me/kivo"},
    {"SocialId": 15, "Url": "https://discord.gg/first"},
    {"SocialId": 15, "Url": "https://discord.gg/second"}]})");
  // Id 15 is listed twice; the earlier entry wins and the later one is ignored without a log line.
  Start()->OpenUrlById(SocialId::Discord);
  EXPECT_THAT(opener->Opened(), ElementsAre("https://discord.gg/first"));
  EXPECT_THAT(Captured().Lines(), ElementsAre("Open social url: 'https://discord.gg/first'"));
}

TEST_F(SocialServiceTest, AnIdWithoutALinkIsAnErrorAndOpensNothing) {
  WriteResource("Kivo/SocialSettings.json", R"({"SocialData": [{"SocialId": 15, "Url": "https://discord.gg/kivo"}]})");
  Start()->OpenUrlById(SocialId::YouTube);
  EXPECT_THAT(opener->Opened(), IsEmpty());
  // The settings leave Debug out, yet the error is still written: it does not depend on that
  // switch.
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre("'YouTube' link not found"));
}

TEST_F(SocialServiceTest, ALinkTheOpenerRefusesIsNotLoggedAsOpened) {
  // The raw string needs the 'json' delimiter because the text contains )" after alert(1, which
  // would end a plain R"( literal early.
  WriteResource("Kivo/SocialSettings.json", R"json({"Debug": true, "FeedbackMail": "a b@kivo.test",
    "GooglePlayUrl": "file:///etc/passwd", "SocialData": [{"SocialId": 10, "Url": "javascript:alert(1)"}]})json");
  auto social = Start();
  social->OpenMail();
  social->OpenStore();
  social->OpenUrlById(SocialId::YouTube);
  EXPECT_THAT(opener->Opened(), IsEmpty());
  // Debug is on, so an 'Open ...' line would show up here. Exactly three refusals means the
  // service logs an opening only after the opener accepted the link.
  EXPECT_THAT(Captured().Lines(), ElementsAre(HasSubstr("OpenURL refused 'mailto:a b@kivo.test"),
                                              HasSubstr("OpenURL refused 'file:///etc/passwd'"),
                                              HasSubstr("OpenURL refused 'javascript:alert(1)'")));
}

TEST_F(SocialServiceTest, WithoutDebugNothingIsWrittenWhenLinksOpen) {
  WriteResource("Kivo/SocialSettings.json", R"({"SocialData": [{"SocialId": 1, "Url": "https://kivo.test/store"}]})");
  auto social = Start();
  social->OpenMail();
  social->OpenStore();
  social->OpenUrlById(SocialId::GooglePlay);
  // The mail and store links come from default settings and are still opened; only the log lines
  // depend on Debug.
  EXPECT_EQ(opener->Opened().size(), 3u);
  EXPECT_THAT(Captured().Lines(), IsEmpty());
}

TEST_F(SocialServiceTest, SettingsOfTheWrongTypesAreReportedAndTheDefaultsServe) {
  WriteResource("Kivo/SocialSettings.json", R"({"Debug": "yes", "PrefsKey": 12, "SocialData": {"Url": 3}})");
  // Registers by hand instead of through Start, which would clear the log and lose the load error
  // checked below.
  Register<IPreferencesService>(std::make_shared<PreferencesService>());
  auto social = Register<ISocialService>(std::make_shared<SocialService>());
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), Contains(HasSubstr("SocialSettings")));
  SetUpProject();
  social->SetOpenByThisUser();
  // PrefsKey was given as a number, so the name shows that the default key took its place.
  EXPECT_EQ(PlayerPrefs::GetInt("SocialSettings_isOpenedByThisUser", 0), 1);
}

TEST_F(SocialServiceTest, WithoutThePreferencesServiceTheFlagLastsForThisRunOnly) {
  auto social = Register<ISocialService>(std::make_shared<SocialService>());
  SetUpProject();
  // The missing dependency is reported during project setup, but the service stays usable with its
  // flag in memory only.
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), Contains(HasSubstr("'IPreferencesService' not registered")));
  social->SetOpenByThisUser();
  EXPECT_FALSE(social->TryOpenFeedback());
  EXPECT_FALSE(PlayerPrefs::HasKey("SocialSettings_isOpenedByThisUser"));
}

}  // namespace
}  // namespace Kivo::Testing
