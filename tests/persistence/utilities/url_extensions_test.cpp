/*
 * Checks percent-escaping and which URLs reach the opener. Escaping has its own table; the other
 * tests install a recording opener and read what arrived there. OpenEmailClient joins its
 * arguments into a mailto URL, which can be refused just like one given to OpenURL. A refusal
 * shows as an error in the log and not as an exception.
 */
#include "persistence/utilities/url_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/os/recording_url_opener.h"
#include "tests/common/engine_fixture.h"

namespace Kivo::Testing {
namespace {

using Extensions::UrlExtensions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(UrlExtensionsTest, EscapesEveryByteButTheUnreservedOnesAsUpperCaseHex) {
  // Escaping works on bytes, not characters: é is two bytes in UTF-8 and gives two escapes, the
  // emoji gives four. A space becomes %20 rather than +, and since % itself becomes %25, escaping
  // a text twice changes it again.
  const struct {
    const char* Text;
    const char* Escaped;
  } cases[] = {
      {"", ""},
      {"AZaz09-_.~", "AZaz09-_.~"},
      {"Hello World", "Hello%20World"},
      {"a&b=c?d#e/f+g", "a%26b%3Dc%3Fd%23e%2Ff%2Bg"},
      {"100%", "100%25"},
      {"!*'()[]@:;,$", "%21%2A%27%28%29%5B%5D%40%3A%3B%2C%24"},
      {"line\r\nnext\t", "line%0D%0Anext%09"},
      {"é", "%C3%A9"},
      {"Привет", "%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82"},
      {"😀", "%F0%9F%98%80"},
      {"\x7f\xff", "%7F%FF"},
  };
  for (const auto& test : cases) EXPECT_EQ(UrlExtensions::EscapeDataString(test.Text), test.Escaped) << test.Text;
}

class UrlExtensionsOpenTest : public Engine::Testing::EngineFixture {
 protected:
  // The opener member is initialised before this body runs, so the pointer is already set here.
  UrlExtensionsOpenTest() { Engine::UrlOpener::SetCurrent(opener); }
  ~UrlExtensionsOpenTest() override { Engine::UrlOpener::SetCurrent(nullptr); }

  std::shared_ptr<Engine::RecordingUrlOpener> opener = std::make_shared<Engine::RecordingUrlOpener>();
};

TEST_F(UrlExtensionsOpenTest, TheMailUrlEscapesSubjectAndBodyButNotTheRecipient) {
  // Without a body argument the URL still ends in an empty body field.
  UrlExtensions::OpenEmailClient("team@kivo.test", "Hello World");
  UrlExtensions::OpenEmailClient("team@kivo.test", "Bug: 50% & more", "Steps:\n1. tap");
  EXPECT_THAT(opener->Opened(), ElementsAre("mailto:team@kivo.test?subject=Hello%20World&body=",
                                            "mailto:team@kivo.test?subject=Bug%3A%2050%25%20%26%20more"
                                            "&body=Steps%3A%0A1.%20tap"));
}

TEST_F(UrlExtensionsOpenTest, ASubjectOrBodyCannotAddMailHeaders) {
  UrlExtensions::OpenEmailClient("team@kivo.test", "x&attach=/etc/passwd", "y&cc=all@kivo.test");
  ASSERT_EQ(opener->Opened().size(), 1u);
  const std::string& url = opener->Opened()[0];
  EXPECT_EQ(url.find("&attach"), std::string::npos);
  EXPECT_EQ(url.find("&cc"), std::string::npos);
  // A raw & would end the subject and start a new mail field; escaped as %26 it stays text. If the
  // first and last & are the same one, neither argument added a field.
  EXPECT_EQ(url.find('&'), url.rfind('&')) << "only the separator before the body";
}

TEST_F(UrlExtensionsOpenTest, OnlyUrlsTheEngineAcceptsAreOpened) {
  UrlExtensions::OpenURL("https://kivo.test/privacy");
  UrlExtensions::OpenURL("file:///etc/passwd");
  // The recipient is not escaped, so its question mark would open the query early; the whole URL
  // is refused, which accounts for the second error.
  UrlExtensions::OpenEmailClient("team@kivo.test?attach=/etc/passwd", "Hi");
  EXPECT_THAT(opener->Opened(), ElementsAre("https://kivo.test/privacy"));
  EXPECT_EQ(Captured().Lines(Engine::LogChannel::Error).size(), 2u);
}

}  // namespace
}  // namespace Kivo::Testing
