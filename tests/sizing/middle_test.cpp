// SPDX-License-Identifier: MIT
#include "rule_test_support.h"
#include "sizing.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace gusset {
namespace {

using testing::isSizingValue;
using testing::SectionCount;

std::array<float, 5> valuesOf(const MiddleGusset& g) {
    return {g.overlapLength, g.plateWidth, g.memberWeldSize, g.plateThickness, g.crossingWeldSize};
}

struct MiddleCase {
    const char* name;
    BracingSection section;
    std::array<float, 5> expected; // overlap, width, member weld, thickness, crossing weld
};

std::ostream& operator<<(std::ostream& out, const MiddleCase& c) {
    return out << c.name;
}

class MiddleExamples : public ::testing::TestWithParam<MiddleCase> {};

TEST_P(MiddleExamples, Record) {
    EXPECT_EQ(valuesOf(MiddleGusset(GetParam().section)), GetParam().expected);
}

constexpr BracingSection UNP100 = 0, UNP260 = 8, UNP280 = 9, UNP300 = 10, L50 = 11, L150 = 17;

const MiddleCase MiddleCases[] = {
    {"UNP100", UNP100, {32, 35, 5, 8, 3}},     {"UNP260", UNP260, {65, 65, 9, 14, 5}},
    {"UNP280", UNP280, {65, 65, 10, 16, 5}},   {"UNP300", UNP300, {65, 75, 10, 16, 5}},
    {"L50", L50, {20, 20, 3, 6, 3}},           {"L150", L150, {48, 45, 10, 18, 5}},
    {"NoSection", NoSection, {0, 0, 0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Worked, MiddleExamples, ::testing::ValuesIn(MiddleCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(MiddleGusset, TextsOfSection0) {
    const MiddleGusset g(UNP100);
    EXPECT_EQ(formatResult(g.overlapLength, LengthUnit), "32cm");
    EXPECT_EQ(formatResult(g.crossingWeldSize, ThicknessUnit), "3mm");
    EXPECT_EQ(formatResult(g.memberWeldSize, ThicknessUnit), "5mm");
    EXPECT_EQ(formatPlateThickness(g.plateThickness), "8mm" + std::string(PlateThicknessSuffix));
    EXPECT_EQ(formatResult(g.plateWidth, LengthUnit), "35cm");
}

TEST(MiddleGusset, EveryColumnGrowsWithinEachFamily) {
    for (BracingSection section = 1; section < SectionCount; ++section) {
        if (section == L50)
            continue;
        SCOPED_TRACE(BracingSectionList[static_cast<std::size_t>(section)]);
        const auto values = valuesOf(MiddleGusset(section));
        const auto smaller = valuesOf(MiddleGusset(static_cast<BracingSection>(section - 1)));
        for (std::size_t column = 0; column < values.size(); ++column)
            EXPECT_GE(values[column], smaller[column]) << "column " << column;
    }
}

TEST(MiddleGusset, ExtremesOfEveryColumn) {
    std::array<float, 5> smallest = valuesOf(MiddleGusset(0));
    std::array<float, 5> largest = smallest;
    for (BracingSection section = 0; section < SectionCount; ++section) {
        const auto values = valuesOf(MiddleGusset(section));
        for (std::size_t column = 0; column < values.size(); ++column) {
            EXPECT_TRUE(isSizingValue(values[column]));
            EXPECT_GT(values[column], 0);
            smallest[column] = std::min(smallest[column], values[column]);
            largest[column] = std::max(largest[column], values[column]);
        }
    }
    EXPECT_EQ(smallest, valuesOf(MiddleGusset(L50)));
    EXPECT_EQ(largest[1], MiddleGusset(UNP300).plateWidth);
    EXPECT_EQ(largest[3], MiddleGusset(L150).plateThickness);
}

TEST(MiddleGusset, OverlapAndWidthAreIndependent) {
    for (const int section : {4, 16, 17}) {
        const MiddleGusset g(static_cast<BracingSection>(section));
        EXPECT_GT(g.overlapLength, g.plateWidth) << section;
    }
    EXPECT_LT(MiddleGusset(UNP300).overlapLength, MiddleGusset(UNP300).plateWidth);
}

class MiddleUnlisted : public ::testing::TestWithParam<BracingSection> {};

TEST_P(MiddleUnlisted, Zero) {
    EXPECT_EQ(valuesOf(MiddleGusset(GetParam())), (std::array<float, 5>{}));
}

INSTANTIATE_TEST_SUITE_P(Sections, MiddleUnlisted, ::testing::ValuesIn(testing::UnlistedSections));

} // namespace
} // namespace gusset
