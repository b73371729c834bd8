// SPDX-License-Identifier: MIT
#include "sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

namespace gusset {
namespace {

struct FormatCase {
    const char* name;
    float value;
    std::string_view unit;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
    return out << c.name;
}

class FormatResult : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatResult, Text) {
    EXPECT_EQ(formatResult(GetParam().value, GetParam().unit), GetParam().expected);
}

const FormatCase FormatCases[] = {
    {"Zero", 0.0f, LengthUnit, "0cm"},
    {"Largest", 155.0f, LengthUnit, "155cm"},
    {"Length", 35.0f, LengthUnit, "35cm"},
    {"Thickness", 8.0f, ThicknessUnit, "8mm"},
    {"RoundedDown", 154.49f, LengthUnit, "154cm"},
    {"HalfRoundedUp", 154.5f, LengthUnit, "155cm"},
    {"TinyFraction", 0.25f, ThicknessUnit, "0mm"},
    {"NegativeZero", -0.0f, ThicknessUnit, "0mm"},
    {"Negative", -3.0f, LengthUnit, "0cm"},
    {"NotANumber", std::numeric_limits<float>::quiet_NaN(), LengthUnit, "0cm"},
    {"NoGrouping", 1234567.0f, LengthUnit, "1234567cm"},
    {"NoExponent", 1e10f, LengthUnit, "10000000000cm"},
    {"Infinity", std::numeric_limits<float>::infinity(), LengthUnit,
     "340282346638528859811704183484516925440cm"},
};

INSTANTIATE_TEST_SUITE_P(Table, FormatResult, ::testing::ValuesIn(FormatCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FormatPlateThickness, MillimetresThenTheTenCharacterSuffix) {
    EXPECT_EQ(formatPlateThickness(10.0f),
              "10mm\u0020\u0636\u062e\u0627\u0645\u062a\u0020\u0648\u0631\u0642");
    EXPECT_EQ(formatPlateThickness(0.0f),
              "0mm\u0020\u0636\u062e\u0627\u0645\u062a\u0020\u0648\u0631\u0642");
}

TEST(BracingSectionList, DisplayTexts) {
    EXPECT_EQ(BracingSectionList[12], " 2L60X60X6");
    EXPECT_EQ(BracingSectionList[17], " 2L150x150x15 ");
    for (std::size_t section = 0; section < BracingSectionList.size(); ++section) {
        const std::string_view text = BracingSectionList[section];
        SCOPED_TRACE(text);
        EXPECT_TRUE(text.starts_with(section <= 10 ? " 2UNP" : " 2L"));
        EXPECT_NE(text[1], ' ');
    }
}

} // namespace
} // namespace gusset
