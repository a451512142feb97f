/*
 * Tests how large numbers are shortened for display, along with the rounding and percentage
 * helpers. The service reads its settings and builds its suffix list during Init, so Init has to
 * come before formatting if suffixes are to appear; the culture, in contrast, is taken at the
 * moment of formatting. The static extensions look the service up among the project services and
 * hand the number on. The current culture is shared state, which the fixture sets before a test
 * and resets after it.
 */
#include "persistence/numbers/numbers_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "engine/core/task.h"
#include "engine/os/culture_info.h"
#include "persistence/numbers/numbers_extensions.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {
namespace {

using Extensions::NumbersExtensions;
using Services::Numbers::INumbersService;
using Services::Numbers::NumbersService;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

class NumbersServiceTest : public FrameworkFixture {
 protected:
  void SetUp() override { Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::FromName("en_US")); }
  // The culture outlives the test, so without this reset the next test in the same process would
  // format in en_US.
  void TearDown() override { Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::InvariantCulture()); }

  // A service over the shipped settings, set up as the container would.
  std::shared_ptr<NumbersService> MakeService() {
    CopyProjectResources("Kivo");
    StartApplication();
    auto numbers = std::make_shared<NumbersService>();
    Initialise(*numbers);
    return numbers;
  }

  // Calls Init through the IService interface and expects the task to be complete on return, so
  // callers can format right away without awaiting anything.
  static void Initialise(NumbersService& numbers) {
    auto init = static_cast<Services::IService&>(numbers).InitAsync();
    EXPECT_TRUE(init.IsCompleted());
  }
};

struct FormatCase {
  const char* Culture;
  double Value;
  std::string Text;
  friend void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.Culture << " " << c.Value << " -> \"" << c.Text << '"';
  }
};

class NumbersFormatTest : public NumbersServiceTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(NumbersFormatTest, ShowsTheNumberShortInTheCulture) {
  auto numbers = MakeService();
  // The culture is switched after the service was set up under en_US, so a service that kept the
  // separators it saw at Init would fail the de_DE and ru_RU rows.
  Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::FromName(GetParam().Culture));
  EXPECT_EQ(numbers->GetFormat(GetParam().Value), GetParam().Text);
}

// The branch is chosen before rounding: 999.6 stays below one thousand and shows as "1,000"
// without a suffix, and 999999 is divided once to 999.999 and shows as "1,000.00K". Letter pairs
// start at 1e15 with "aa" and advance every three powers of ten. The largest double is 179.77e306,
// the 97th step after "aa"; 97 = 3 * 26 + 19 gives "d" and "t". Negative numbers are not
// shortened.
INSTANTIATE_TEST_SUITE_P(
    Values, NumbersFormatTest,
    ::testing::Values(
        // Below one thousand: fewer decimals as the number grows, none shown when they are zero.
        FormatCase{"en_US", 0, "0"}, FormatCase{"en_US", 5, "5"}, FormatCase{"en_US", 5.5, "5.5"},
        FormatCase{"en_US", 5.25, "5.25"}, FormatCase{"en_US", 9, "9"}, FormatCase{"en_US", 9.999, "10"},
        FormatCase{"en_US", 12.34, "12.3"}, FormatCase{"en_US", 99.99, "100"}, FormatCase{"en_US", 123.4, "123"},
        FormatCase{"en_US", 0.125, "0.12"}, FormatCase{"en_US", 0.135, "0.14"}, FormatCase{"en_US", 999, "999"},
        FormatCase{"en_US", 999.6, "1,000"}, FormatCase{"en_US", -5000, "-5,000"}, FormatCase{"en_US", -0.001, "0"},
        // From one thousand: divided without rounding, then the suffix of the power.
        FormatCase{"en_US", 1000, "1.00K"}, FormatCase{"en_US", 1500, "1.50K"},
        FormatCase{"en_US", 999999, "1,000.00K"}, FormatCase{"en_US", 2.5e6, "2.50M"},
        FormatCase{"en_US", 2.5e9, "2.50B"}, FormatCase{"en_US", 1e12, "1.00T"}, FormatCase{"en_US", 999e12, "999.00T"},
        FormatCase{"en_US", 1e15, "1.00aa"}, FormatCase{"en_US", 1e18, "1.00ab"}, FormatCase{"en_US", 1e90, "1.00az"},
        FormatCase{"en_US", 1e93, "1.00ba"}, FormatCase{"en_US", std::numeric_limits<double>::max(), "179.77dt"},
        // Not finite: a text instead of a loop that never ends.
        FormatCase{"en_US", kInfinity, "\u221E"}, FormatCase{"en_US", -kInfinity, "-\u221E"},
        FormatCase{"en_US", std::numeric_limits<double>::quiet_NaN(), "0.00"}, FormatCase{"de_DE", 1500, "1,50K"},
        FormatCase{"de_DE", 999999, "1.000,00K"}, FormatCase{"de_DE", -5000, "-5.000"},
        FormatCase{"de_DE", 12.34, "12,3"}, FormatCase{"ru_RU", 999.6, "1\u00A0000"},
        FormatCase{"ru_RU", 2.5e6, "2,50M"}, FormatCase{"C", 1234, "1.23K"}));

TEST_F(NumbersServiceTest, InitBuildsTheSuffixListAndSaysHowLongItIs) {
  WriteResource("Kivo/NumbersSettings.json", R"({"Debug": true})");
  StartApplication();
  NumbersService numbers;
  Initialise(numbers);
  // The number counts list entries: the empty name, K, M, B and T, then 26 * 26 = 676 letter
  // pairs, 681 together.
  EXPECT_THAT(Captured().Lines(), ElementsAre("Format nums list created, '681' chars"));
}

TEST_F(NumbersServiceTest, PowersBeyondTheSuffixListAreWrittenAsExponents) {
  // With an empty alphabet the list ends at K. 2.5e7 is divided twice to 25.00, and as no suffix
  // exists for the second power, the exponent 2 * 3 = 6 is written instead.
  WriteResource("Kivo/NumbersSettings.json", R"({"Names": ["", "K"], "Alphabet": []})");
  StartApplication();
  NumbersService numbers;
  EXPECT_EQ(numbers.GetFormat(1500), "1.50e3") << "before Init there is no suffix at all";
  Initialise(numbers);
  EXPECT_EQ(numbers.GetFormat(1500), "1.50K");
  EXPECT_EQ(numbers.GetFormat(2.5e7), "25.00e6");
}

TEST_F(NumbersServiceTest, SettingsOfTheWrongTypeAreReportedAndTheDefaultsServe) {
  // A wrong type in one field must not cost the suffixes: 1e15 still gets "aa", which takes the
  // default names and the default alphabet.
  WriteResource("Kivo/NumbersSettings.json", R"({"Debug": true, "Names": 5})");
  StartApplication();
  NumbersService numbers;
  Initialise(numbers);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ::testing::Contains(AllOf(HasSubstr("Kivo/NumbersSettings"), HasSubstr("'Names'"))));
  EXPECT_EQ(numbers.GetFormat(1e15), "1.00aa");
}

TEST_F(NumbersServiceTest, ExtensionsGoThroughTheRegisteredService) {
  auto numbers = MakeService();
  EXPECT_EQ(NumbersExtensions::ToNumsFormat(1500), "") << "no service registered yet";
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre(HasSubstr("Project service 'INumbersService' not registered.")));
  // Built after the first call on purpose of that check: until the service is registered here, the
  // extension returns an empty text and logs one error.
  Services::Service container(DebugSettings(false));
  container.RegisterSingle<INumbersService>(numbers, Services::ServiceType::Project);
  EXPECT_EQ(NumbersExtensions::ToNumsFormat(1500), "1.50K");
  EXPECT_EQ(NumbersExtensions::ToNumsFormat(2.5), "2.5");
  EXPECT_EQ(NumbersExtensions::GetFormat(2.5e6), "2.50M");
}

TEST(NumbersExtensionsTest, RoundsHalvesToEvenAndComputesPercentages) {
  // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Digit counts outside the
  // usable range are accepted: 20 leaves 7 as it is, and -1 rounds to a whole number. Near 1e17
  // doubles are 16 apart, so there is no fraction to round and the value must come back unchanged.
  const struct {
    double Value;
    int Digits;
    double Rounded;
  } cases[] = {{0.125, 2, 0.12},
               {0.375, 2, 0.38},
               {2.5, 0, 2},
               {3.5, 0, 4},
               {-2.5, 0, -2},
               {1.23456, 3, 1.235},
               {1e17 + 0.5, 2, 1e17 + 0.5},
               {7, 20, 7},
               {7.5, -1, 8}};
  for (const auto& test : cases) {
    EXPECT_EQ(NumbersExtensions::ToRound(test.Value, test.Digits), test.Rounded) << test.Value << " " << test.Digits;
  }
  EXPECT_TRUE(std::isnan(NumbersExtensions::ToRound(std::numeric_limits<double>::quiet_NaN(), 2)));
  // GetPercentage gives a factor that includes the whole, 1 + 30 / 100 = 1.3, while
  // GetPercentageOfNumber gives the share alone, 30 / 100 = 0.3.
  EXPECT_EQ(NumbersExtensions::GetPercentage(0), 1);
  EXPECT_DOUBLE_EQ(NumbersExtensions::GetPercentage(30), 1.3);
  EXPECT_DOUBLE_EQ(NumbersExtensions::GetPercentageOfNumber(30), 0.3);
}

}  // namespace
}  // namespace Kivo::Testing
