// SPDX-License-Identifier: MIT
#include "rule_test_support.h"
#include "sizing.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace gusset {
namespace {

using testing::AllBands;
using testing::bandOfText;
using testing::isSizingValue;
using testing::SectionCount;

struct BeamColumnValues {
    float columnWeldLength, beamWeldLength, memberWeldLength, plateWeldSize, memberWeldSize,
        plateThickness;
};

struct BeamColumnCase {
    const char* name;
    BracingSection section;
    const char* angle;
    BeamColumnValues expected;
};

std::ostream& operator<<(std::ostream& out, const BeamColumnCase& c) {
    return out << c.name;
}

class BeamColumnExamples : public ::testing::TestWithParam<BeamColumnCase> {};

TEST_P(BeamColumnExamples, Record) {
    const BeamColumnCase& c = GetParam();
    const BeamColumnGusset g(c.section, bandOfText(c.angle));
    EXPECT_EQ(g.columnWeldLength, c.expected.columnWeldLength);
    EXPECT_EQ(g.beamWeldLength, c.expected.beamWeldLength);
    EXPECT_EQ(g.memberWeldLength, c.expected.memberWeldLength);
    EXPECT_EQ(g.plateWeldSize, c.expected.plateWeldSize);
    EXPECT_EQ(g.memberWeldSize, c.expected.memberWeldSize);
    EXPECT_EQ(g.plateThickness, c.expected.plateThickness);
}

constexpr BracingSection UNP100 = 0, UNP200 = 5, UNP260 = 8, UNP280 = 9, UNP300 = 10, L50 = 11,
                         L150 = 17;

const BeamColumnCase BeamColumnCases[] = {
    {"UNP100AtDefault", UNP100, "30", {40, 25, 32, 5, 5, 8}},
    {"UNP100JustAbove30", UNP100, "30.5", {40, 30, 32, 5, 5, 8}},
    {"UNP100At35", UNP100, "35", {40, 30, 32, 5, 5, 8}},
    {"UNP100JustAbove35", UNP100, "35.5", {35, 35, 32, 5, 5, 8}},
    {"UNP100Above40", UNP100, "50", {35, 35, 32, 5, 5, 8}},
    {"UNP300At30", UNP300, "30", {85, 55, 65, 12, 10, 16}},
    {"UNP300At30Point5", UNP300, "30.5", {80, 60, 65, 12, 10, 16}},
    {"UNP300At35", UNP300, "35", {80, 60, 65, 12, 10, 16}},
    {"UNP300At35Point5", UNP300, "35.5", {75, 65, 65, 12, 10, 16}},
    {"UNP300At40", UNP300, "40", {75, 65, 65, 12, 10, 16}},
    {"UNP300At40Point5", UNP300, "40.5", {70, 70, 65, 12, 10, 16}},
    {"UNP300At41", UNP300, "41", {70, 70, 65, 12, 10, 16}},
    {"UNP300At45", UNP300, "45", {70, 70, 65, 12, 10, 16}},
    {"UNP300At60", UNP300, "60", {70, 70, 65, 12, 10, 16}},
    {"UNP300At61", UNP300, "61", {70, 70, 65, 12, 10, 16}},
    {"UNP300At89", UNP300, "89", {70, 70, 65, 12, 10, 16}},
    {"UNP300At90", UNP300, "90", {70, 70, 65, 12, 10, 16}},
    {"UNP300At1000", UNP300, "1000", {70, 70, 65, 12, 10, 16}},
    {"UNP300AtZero", UNP300, "0", {85, 55, 65, 12, 10, 16}},
    {"UNP300AtMinus5", UNP300, "-5", {85, 55, 65, 12, 10, 16}},
    {"UNP280ShorterMemberWeld", UNP280, "30", {80, 50, 60, 12, 10, 16}},
    {"UNP260", UNP260, "30", {75, 45, 65, 12, 9, 14}},
    {"L150At30", L150, "30", {80, 50, 48, 10, 10, 18}},
    {"L150At45", L150, "45", {65, 65, 48, 10, 10, 18}},
    {"L50", L50, "30", {30, 20, 20, 3, 3, 5}},
    {"NoSectionAtDefault", NoSection, "30", {0, 0, 0, 0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Worked, BeamColumnExamples, ::testing::ValuesIn(BeamColumnCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(BeamColumnGusset, TextsOfTheDefaultRun) {
    const BeamColumnGusset g(UNP100, bandOfText(DefaultAngleText.data()));
    EXPECT_EQ(formatResult(g.columnWeldLength, LengthUnit), "40cm");
    EXPECT_EQ(formatResult(g.plateWeldSize, ThicknessUnit), "5mm");
    EXPECT_EQ(formatResult(g.memberWeldLength, LengthUnit), "32cm");
    EXPECT_EQ(formatResult(g.memberWeldSize, ThicknessUnit), "5mm");
    EXPECT_EQ(formatPlateThickness(g.plateThickness), "8mm" + std::string(PlateThicknessSuffix));
    EXPECT_EQ(formatResult(g.beamWeldLength, LengthUnit), "25cm");
    EXPECT_EQ(formatResult(2 * g.plateThickness, ThicknessUnit), "16mm");
    EXPECT_EQ(
        formatResult(2 * BeamColumnGusset(L50, AngleBand::UpTo30).plateThickness, ThicknessUnit),
        "10mm");
}

TEST(BeamColumnGusset, EveryAngleAbove40GivesOneSquareCorner) {
    for (BracingSection section = 0; section < SectionCount; ++section) {
        SCOPED_TRACE(BracingSectionList[static_cast<std::size_t>(section)]);
        const BeamColumnGusset at45(section, AngleBand::UpTo45);
        EXPECT_EQ(at45.columnWeldLength, at45.beamWeldLength);
        for (const AngleBand band :
             {AngleBand::UpTo50, AngleBand::UpTo55, AngleBand::UpTo60, AngleBand::Above60}) {
            EXPECT_EQ(BeamColumnGusset(section, band).columnWeldLength, at45.columnWeldLength);
            EXPECT_EQ(BeamColumnGusset(section, band).beamWeldLength, at45.beamWeldLength);
        }
    }
}

TEST(BeamColumnGusset, EdgesTurnTowardsTheBeamAsTheAngleGrows) {
    const std::array<AngleBand, 4> columns = {AngleBand::UpTo30, AngleBand::UpTo35,
                                              AngleBand::UpTo40, AngleBand::UpTo45};
    for (BracingSection section = 0; section < SectionCount; ++section) {
        SCOPED_TRACE(BracingSectionList[static_cast<std::size_t>(section)]);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const BeamColumnGusset g(section, columns[i]);
            EXPECT_GE(g.columnWeldLength, g.beamWeldLength);
            if (i == 0)
                continue;
            const BeamColumnGusset before(section, columns[i - 1]);
            EXPECT_LE(g.columnWeldLength, before.columnWeldLength);
            if (section != UNP200) {
                EXPECT_GE(g.beamWeldLength, before.beamWeldLength);
            }
        }
    }
    // 2UNP200's beam edge dips once.
    std::array<float, 4> unp200{};
    for (std::size_t i = 0; i < columns.size(); ++i)
        unp200[i] = BeamColumnGusset(UNP200, columns[i]).beamWeldLength;
    EXPECT_EQ(unp200, (std::array<float, 4>{45, 40, 45, 50}));
}

TEST(BeamColumnGusset, SectionValuesIgnoreTheAngleAndGrowWithTheSection) {
    for (BracingSection section = 0; section < SectionCount; ++section) {
        SCOPED_TRACE(BracingSectionList[static_cast<std::size_t>(section)]);
        const BeamColumnGusset g(section, AngleBand::UpTo30);
        for (const AngleBand band : AllBands) {
            const BeamColumnGusset other(section, band);
            EXPECT_EQ(other.memberWeldLength, g.memberWeldLength);
            EXPECT_EQ(other.plateWeldSize, g.plateWeldSize);
            EXPECT_EQ(other.memberWeldSize, g.memberWeldSize);
            EXPECT_EQ(other.plateThickness, g.plateThickness);
        }
        // Each family (channels 0 to 10, angles 11 to 17) grows row by row.
        if (section == 0 || section == L50)
            continue;
        const BeamColumnGusset smaller(static_cast<BracingSection>(section - 1), AngleBand::UpTo30);
        EXPECT_GE(g.plateWeldSize, smaller.plateWeldSize);
        EXPECT_GE(g.memberWeldSize, smaller.memberWeldSize);
        EXPECT_GE(g.plateThickness, smaller.plateThickness);
        if (section != UNP280) {
            EXPECT_GE(g.memberWeldLength, smaller.memberWeldLength);
        }
    }
    EXPECT_LT(BeamColumnGusset(UNP280, AngleBand::UpTo30).memberWeldLength,
              BeamColumnGusset(UNP260, AngleBand::UpTo30).memberWeldLength);
}

TEST(BeamColumnGusset, PairsWithTheSameEdgesDifferInEverythingElse) {
    constexpr std::array<std::array<BracingSection, 2>, 3> pairs = {{{2, 3}, {6, 7}, {12, 13}}};
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(BracingSectionList[static_cast<std::size_t>(first)]);
        for (const AngleBand band : AllBands) {
            const BeamColumnGusset a(first, band), b(second, band);
            EXPECT_EQ(a.columnWeldLength, b.columnWeldLength);
            EXPECT_EQ(a.beamWeldLength, b.beamWeldLength);
            EXPECT_NE(a.memberWeldLength, b.memberWeldLength);
            EXPECT_NE(a.plateWeldSize, b.plateWeldSize);
            EXPECT_NE(a.memberWeldSize, b.memberWeldSize);
            EXPECT_NE(a.plateThickness, b.plateThickness);
        }
    }
}

TEST(BeamColumnGusset, WholeValuesUpTo155) {
    for (BracingSection section = 0; section < SectionCount; ++section)
        for (const AngleBand band : AllBands) {
            const BeamColumnGusset g(section, band);
            for (const float value : {g.columnWeldLength, g.beamWeldLength, g.memberWeldLength,
                                      g.plateWeldSize, g.memberWeldSize, g.plateThickness}) {
                EXPECT_TRUE(isSizingValue(value));
                EXPECT_GT(value, 0);
            }
        }
}

// The member is welded to its plate alike wherever the plate sits.
TEST(BeamColumnGusset, MemberWeldsMatchTheColumnFacePlate) {
    for (BracingSection section = 0; section < SectionCount; ++section) {
        SCOPED_TRACE(BracingSectionList[static_cast<std::size_t>(section)]);
        const BeamColumnGusset corner(section, AngleBand::UpTo30);
        const ColumnFaceGusset foot(section, AngleBand::UpTo30);
        EXPECT_EQ(corner.memberWeldLength, foot.memberWeldLength);
        EXPECT_EQ(corner.memberWeldSize, foot.memberWeldSize);
    }
}

class BeamColumnUnlisted : public ::testing::TestWithParam<BracingSection> {};

TEST_P(BeamColumnUnlisted, ZeroInEveryBand) {
    for (const AngleBand band : AllBands) {
        const BeamColumnGusset g(GetParam(), band);
        EXPECT_EQ(g.columnWeldLength, 0);
        EXPECT_EQ(g.beamWeldLength, 0);
        EXPECT_EQ(g.memberWeldLength, 0);
        EXPECT_EQ(g.plateWeldSize, 0);
        EXPECT_EQ(g.memberWeldSize, 0);
        EXPECT_EQ(g.plateThickness, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, BeamColumnUnlisted,
                         ::testing::ValuesIn(testing::UnlistedSections));

} // namespace
} // namespace gusset
