/*
 * Checks which URLs UrlOpener::OpenURL lets through, how SystemUrlOpener hands one to xdg-open,
 * and what SpawnDetached reports. A recording opener stands in for the real one, so no browser
 * starts. The system opener gets a fake spawn function, and only the last test launches a real
 * process.
 */
#include "engine/os/url_opener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/os/recording_url_opener.h"
#include "engine/os/spawn.h"
#include "engine/os/system_url_opener.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

class UrlOpenerTest : public EngineFixture {
 protected:
  void SetUp() override { UrlOpener::SetCurrent(_recording); }
  // Takes the recorder out again so that it does not stay current after the test.
  void TearDown() override { UrlOpener::SetCurrent(nullptr); }

  std::shared_ptr<RecordingUrlOpener> _recording = std::make_shared<RecordingUrlOpener>();
};

TEST_F(UrlOpenerTest, OnlyWebAndMailUrlsReachTheOpener) {
  struct Case {
    const char* Url;
    bool Opened;
  };
  const Case cases[] = {
      {"https://example.com/privacy?lang=en#top", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"mailto:support@example.com?subject=Hi", true},
      {"example.com", false},
      {"https:example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"-https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--new-window", false},
      {"mailto:", false},
      {"mailto:a@example.com?subject=Hi&attach=/etc/passwd", false},
      {"mailto:a@example.com?Attachment=~/.ssh/id_rsa", false},
      {"mailto:a@example.com?subject=x&%61ttach=/etc/shadow", false},
      {"mailto:a@example.com?subject=attach%3D%2Fetc%2Fpasswd&body=attach", true},
      {"", false},
  };
  for (const auto& [url, opened] : cases) {
    // A new recorder for each row keeps earlier URLs out of the comparison.
    _recording = std::make_shared<RecordingUrlOpener>();
    UrlOpener::SetCurrent(_recording);
    EXPECT_EQ(UrlOpener::OpenURL(url), opened) << url;
    // An accepted URL must arrive unchanged; a refused one must leave the recorder empty.
    EXPECT_EQ(_recording->Opened(), opened ? std::vector<std::string>{url} : std::vector<std::string>{}) << url;
  }
  EXPECT_TRUE(Captured().Contains("OpenURL refused 'javascript:alert(1)'"));
}

TEST_F(UrlOpenerTest, TheSystemOpenerPassesTheUrlAsTheOneArgumentOfXdgOpen) {
  std::vector<std::vector<std::string>> spawned;
  SystemUrlOpener opener([&](const std::vector<std::string>& arguments) {
    spawned.push_back(arguments);
    return true;
  });
  // These characters have a meaning in a shell, so the URL must stay one argument and arrive
  // exactly as written.
  const std::string url = "https://example.com/?q=a;b&c=$(reboot)|`id`";
  EXPECT_TRUE(opener.Open(url));
  EXPECT_FALSE(opener.Open("/bin/sh"));
  // A single entry after two calls shows that the path was refused before the spawn function was
  // reached.
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", url}));
}

TEST_F(UrlOpenerTest, SpawningReportsWhetherTheProgramStarted) {
  EXPECT_TRUE(SpawnDetached({"true"}));
  EXPECT_FALSE(SpawnDetached({"kivo-no-such-program-anywhere"}));
  EXPECT_TRUE(Captured().Contains("Could not start 'kivo-no-such-program-anywhere'"));
  // An empty list names no program, so nothing can start.
  EXPECT_FALSE(SpawnDetached({}));
}

}  // namespace
}  // namespace Engine::Testing
