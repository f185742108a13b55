// The toolkit's number and duration texts on the cases players see: compact gold and diamond
// counts, task and achievement counts, and timers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/engine_all.h"
#include "services/ui_data_manger.h"
#include "support/engine_fixture.h"

namespace {

// Checks three text formatters of the toolkit against tables of inputs and exact expected strings.
// Each table has a plain struct for a row, a parameterised suite that calls one static function
// per row, and a failure message that names the input. These suites run without an engine, since
// the conversions need nothing but their arguments. Only the last test stands on the engine
// fixture, because it also reads the debug log.
struct UnitCase {
    float number;
    const char* text;
};

class UnitConversionCases : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitConversionCases, GivesTheCompactText) {
    EXPECT_EQ(UIDataManger::UnitConversion(GetParam().number), GetParam().text)
        << "number " << GetParam().number;
}

// Small values are rounded to a whole number (-3.6 gives -4, and -0.4 gives 0 without a sign).
// Exactly 1000 is still written out, while 1000.5 gets a suffix. Scaled values are cut to five
// characters, not rounded: 999999 / 1000 is 999.999 and becomes 999.9K, never 1000K.
INSTANTIATE_TEST_SUITE_P(Toolkit, UnitConversionCases,
                         ::testing::Values(UnitCase{0, "0"}, UnitCase{999.4f, "999"},
                                           UnitCase{1000, "1000"}, UnitCase{-3.6f, "-4"},
                                           UnitCase{-0.4f, "0"},
                                           // The cut keeps trailing zeros: 1.0005 becomes 1.000.
                                           UnitCase{1000.5f, "1.000K"}, UnitCase{1500, "1.5K"},
                                           UnitCase{999999, "999.9K"}, UnitCase{1000000, "1M"},
                                           UnitCase{1234567, "1.234M"},
                                           UnitCase{123456789.0f, "123.4M"},
                                           UnitCase{2.5e9f, "2.5B"}, UnitCase{4e12f, "4T"},
                                           // Large quotients are written without an exponent.
                                           UnitCase{1.23456789e20f, "12345T"}));

struct CountCase {
    // 64 bits wide because the table goes past the 32-bit range, up to 5000000000000000.
    int64_t number;
    const char* text;
};

class AchiveChangeCases : public ::testing::TestWithParam<CountCase> {};

TEST_P(AchiveChangeCases, GivesTheCompactCount) {
    EXPECT_EQ(UIDataManger::AchiveChange(GetParam().number), GetParam().text)
        << "number " << GetParam().number;
}

// Unlike UnitConversion, exactly 1000 is already shortened, the suffixes are lower case and the
// decimal mark is a comma. The cut is again five characters: 12.345 becomes 12,34k.
INSTANTIATE_TEST_SUITE_P(Toolkit, AchiveChangeCases,
                         ::testing::Values(CountCase{-5, "-5"}, CountCase{0, "0"},
                                           CountCase{999, "999"}, CountCase{1000, "1k"},
                                           CountCase{1500, "1,5k"}, CountCase{12345, "12,34k"},
                                           CountCase{999999, "999,9k"}, CountCase{1000000, "1m"},
                                           CountCase{2147483647, "2,147b"},
                                           CountCase{3000000000000, "3t"},
                                           // Past the table the count stays in "t".
                                           CountCase{5000000000000000, "5000t"}));

struct DateCase {
    double seconds;
    int type;
    const char* text;
};

class ToDateCases : public ::testing::TestWithParam<DateCase> {};

TEST_P(ToDateCases, GivesTheClockText) {
    const DateCase& c = GetParam();
    EXPECT_EQ(UIDataManger::ToDate(c.seconds, c.type), c.text)
        << c.seconds << " s with type " << c.type;
}

// Type 0 gives hours, minutes and seconds, 1 hours and minutes, 2 minutes and seconds. Larger
// units are dropped, not carried: 90000 s is 25 hours and reads 01:00:00, and 3600 s with type 2
// reads 00:00. Negative time counts as zero.
INSTANTIATE_TEST_SUITE_P(Toolkit, ToDateCases,
                         ::testing::Values(DateCase{3661, 0, "01:01:01"},
                                           DateCase{3661, 1, "01:01"}, DateCase{3661, 2, "01:01"},
                                           DateCase{90000, 0, "01:00:00"},
                                           DateCase{-5, 0, "00:00:00"}, DateCase{59.9, 2, "00:59"},
                                           DateCase{3600, 2, "00:00"},
                                           DateCase{86399.4, 0, "23:59:59"},
                                           // Rounded to the millisecond before the seconds are cut.
                                           DateCase{59.9996, 2, "01:00"}));

class ToDateLog : public testing_support::EngineTest {};

// Type 5 has no format of its own, so the text falls back to that of type 0: 61 s is 00:01:01.
TEST_F(ToDateLog, AnUnknownTypeLogsAndStillAnswersHoursMinutesSeconds) {
    EXPECT_EQ(UIDataManger::ToDate(61, 5), "00:01:01");
    EXPECT_TRUE(engine::Debug::Contains("类型错误"));
}

}  // namespace
