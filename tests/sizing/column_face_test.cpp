// SPDX-License-Identifier: MIT
#include "rule_test_support.h"
#include "sizing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace gusset {
namespace {

using testing::AllBands;
using testing::bandOfText;
using testing::isSizingValue;
using testing::SectionCount;

struct ColumnFaceValues {
    float columnWeldLength, plateWeldSize, memberWeldLength, memberWeldSize, plateThickness;
};

struct ColumnFaceCase {
    const char* name;
    BracingSection section;
    const char* angle;
    ColumnFaceValues expected;
};

std::ostream& operator<<(std::ostream& out, const ColumnFaceCase& c) {
    return out << c.name;
}

class ColumnFaceExamples : public ::testing::TestWithParam<ColumnFaceCase> {};

TEST_P(ColumnFaceExamples, Record) {
    const ColumnFaceCase& c = GetParam();
    const ColumnFaceGusset g(c.section, bandOfText(c.angle));
    EXPECT_EQ(g.columnWeldLength, c.expected.columnWeldLength);
    EXPECT_EQ(g.plateWeldSize, c.expected.plateWeldSize);
    EXPECT_EQ(g.memberWeldLength, c.expected.memberWeldLength);
    EXPECT_EQ(g.memberWeldSize, c.expected.memberWeldSize);
    EXPECT_EQ(g.plateThickness, c.expected.plateThickness);
}

constexpr BracingSection UNP100 = 0, UNP160 = 3, UNP180 = 4, UNP220 = 6, UNP300 = 10, L50 = 11,
                         L150 = 17;

const ColumnFaceCase ColumnFaceCases[] = {
    {"UNP100AtDefault", UNP100, "30", {35, 10, 32, 5, 14}},
    {"UNP100JustAbove30", UNP100, "30.0001", {40, 10, 32, 5, 14}},
    {"UNP100At42", UNP100, "42", {50, 10, 32, 5, 14}},
    {"UNP100At48", UNP100, "48", {50, 10, 32, 5, 14}},
    {"UNP100At52", UNP100, "52", {55, 10, 32, 5, 14}},
    {"UNP100At58", UNP100, "58", {55, 10, 32, 5, 14}},
    {"UNP160At40", UNP160, "40", {65, 12, 42, 7, 16}},
    {"UNP180At40", UNP180, "40", {65, 15, 48, 7, 20}},
    {"UNP220At55", UNP220, "55", {105, 15, 58, 8, 20}},
    {"UNP220At60", UNP220, "60", {110, 15, 58, 8, 20}},
    {"UNP300At55", UNP300, "55", {140, 18, 65, 10, 25}},
    {"UNP300JustAbove55", UNP300, "55.0001", {155, 18, 65, 10, 25}},
    {"L150At60", L150, "60", {135, 15, 48, 10, 20}},
    {"L150JustAbove60", L150, "60.0001", {0, 15, 48, 10, 20}},
    {"L150At75", L150, "75", {0, 15, 48, 10, 20}},
    {"L150At1000", L150, "1000", {0, 15, 48, 10, 20}},
    {"L50AtZero", L50, "0", {35, 4, 20, 3, 5}},
    {"L50AtMinus10", L50, "-10", {35, 4, 20, 3, 5}},
    {"NoSectionAtDefault", NoSection, "30", {0, 0, 0, 0, 0}},
    {"NoSectionAbove60", NoSection, "90", {0, 0, 0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Worked, ColumnFaceExamples, ::testing::ValuesIn(ColumnFaceCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ColumnFaceGusset, TextsOfTheDefaultRun) {
    const ColumnFaceGusset g(UNP100, bandOfText(DefaultAngleText.data()));
    EXPECT_EQ(formatResult(g.columnWeldLength, LengthUnit), "35cm");
    EXPECT_EQ(formatResult(g.plateWeldSize, ThicknessUnit), "10mm");
    EXPECT_EQ(formatResult(g.memberWeldLength, LengthUnit), "32cm");
    EXPECT_EQ(formatResult(g.memberWeldSize, ThicknessUnit), "5mm");
    EXPECT_EQ(formatPlateThickness(g.plateThickness), "14mm" + std::string(PlateThicknessSuffix));
}

TEST(ColumnFaceGusset, ColumnWeldNeverShortensAsTheAngleGrows) {
    for (BracingSection section = 0; section < SectionCount; ++section)
        for (std::size_t band = 1; band + 1 < AllBands.size(); ++band)
            EXPECT_LE(ColumnFaceGusset(section, AllBands[band - 1]).columnWeldLength,
                      ColumnFaceGusset(section, AllBands[band]).columnWeldLength)
                << BracingSectionList[static_cast<std::size_t>(section)] << " band " << band;
}

TEST(ColumnFaceGusset, OnlyTheColumnWeldDependsOnTheAngleAndVanishesAbove60) {
    for (BracingSection section = 0; section < SectionCount; ++section) {
        SCOPED_TRACE(BracingSectionList[static_cast<std::size_t>(section)]);
        const ColumnFaceGusset at30(section, AngleBand::UpTo30);
        for (const AngleBand band : AllBands) {
            const ColumnFaceGusset g(section, band);
            EXPECT_EQ(g.plateWeldSize, at30.plateWeldSize);
            EXPECT_EQ(g.memberWeldLength, at30.memberWeldLength);
            EXPECT_EQ(g.memberWeldSize, at30.memberWeldSize);
            EXPECT_EQ(g.plateThickness, at30.plateThickness);
            EXPECT_EQ(g.columnWeldLength > 0, band != AngleBand::Above60);
        }
    }
}

TEST(ColumnFaceGusset, WholeValuesFrom3To155) {
    float largest = 0, smallest = 1000;
    for (BracingSection section = 0; section < SectionCount; ++section)
        for (const AngleBand band : AllBands) {
            const ColumnFaceGusset g(section, band);
            for (const float value : {g.columnWeldLength, g.plateWeldSize, g.memberWeldLength,
                                      g.memberWeldSize, g.plateThickness}) {
                EXPECT_TRUE(isSizingValue(value));
                largest = std::max(largest, value);
                if (value > 0)
                    smallest = std::min(smallest, value);
            }
        }
    EXPECT_EQ(largest, 155);
    EXPECT_EQ(ColumnFaceGusset(UNP300, AngleBand::UpTo60).columnWeldLength, 155);
    EXPECT_EQ(smallest, 3);
    EXPECT_EQ(ColumnFaceGusset(L50, AngleBand::UpTo30).memberWeldSize, 3);
}

TEST(ColumnFaceGusset, SectionValuesGrowWithinEachFamily) {
    constexpr BracingSection UNP260 = 8, UNP280 = 9;
    for (BracingSection section = 1; section < SectionCount; ++section) {
        if (section == L50)
            continue;
        SCOPED_TRACE(BracingSectionList[static_cast<std::size_t>(section)]);
        const ColumnFaceGusset g(section, AngleBand::UpTo30);
        const ColumnFaceGusset smaller(static_cast<BracingSection>(section - 1), AngleBand::UpTo30);
        EXPECT_GE(g.plateThickness, smaller.plateThickness);
        EXPECT_GE(g.plateWeldSize, smaller.plateWeldSize);
        EXPECT_GE(g.memberWeldSize, smaller.memberWeldSize);
        if (section != UNP280) {
            EXPECT_GE(g.memberWeldLength, smaller.memberWeldLength);
        }
    }
    EXPECT_LT(ColumnFaceGusset(UNP280, AngleBand::UpTo30).memberWeldLength,
              ColumnFaceGusset(UNP260, AngleBand::UpTo30).memberWeldLength);
}

TEST(ColumnFaceGusset, RowsThatShareOrShiftTheirColumnWeld) {
    constexpr BracingSection UNP240 = 7, UNP260 = 8;
    for (const AngleBand band : AllBands) {
        EXPECT_EQ(ColumnFaceGusset(UNP160, band).columnWeldLength,
                  ColumnFaceGusset(UNP180, band).columnWeldLength);
        if (band != AngleBand::Above60) {
            EXPECT_EQ(ColumnFaceGusset(UNP260, band).columnWeldLength + 5,
                      ColumnFaceGusset(UNP240, band).columnWeldLength);
        }
    }
}

class ColumnFaceUnlisted : public ::testing::TestWithParam<BracingSection> {};

TEST_P(ColumnFaceUnlisted, ZeroInEveryBand) {
    for (const AngleBand band : AllBands) {
        const ColumnFaceGusset g(GetParam(), band);
        EXPECT_EQ(g.columnWeldLength, 0);
        EXPECT_EQ(g.plateWeldSize, 0);
        EXPECT_EQ(g.memberWeldLength, 0);
        EXPECT_EQ(g.memberWeldSize, 0);
        EXPECT_EQ(g.plateThickness, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, ColumnFaceUnlisted,
                         ::testing::ValuesIn(testing::UnlistedSections));

} // namespace
} // namespace gusset
