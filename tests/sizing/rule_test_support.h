// SPDX-License-Identifier: MIT
// What the tests of the three sizing rules share: the bands, the indices that name no section,
// and the check that a value is one the rules may give.
#pragma once

#include "sizing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace gusset::testing {

inline constexpr std::array<AngleBand, 8> AllBands = {
    AngleBand::UpTo30, AngleBand::UpTo35, AngleBand::UpTo40, AngleBand::UpTo45,
    AngleBand::UpTo50, AngleBand::UpTo55, AngleBand::UpTo60, AngleBand::Above60,
};

inline constexpr std::array<BracingSection, 6> UnlistedSections = {
    NoSection, -2,   std::numeric_limits<BracingSection>::min(),
    18,        1000, std::numeric_limits<BracingSection>::max(),
};

inline constexpr BracingSection SectionCount =
    static_cast<BracingSection>(BracingSectionList.size());

inline ::testing::AssertionResult isSizingValue(float value) {
    if (value >= 0 && value <= 155 && std::trunc(value) == value)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " is not a whole number from 0 to 155";
}

// The band of a typed angle, as the windows obtain it.
inline AngleBand bandOfText(const char* text) {
    const std::optional<float> angle = readAngle(text, ".");
    EXPECT_TRUE(angle.has_value()) << text;
    return angleBandOf(angle.value_or(0.0f));
}

} // namespace gusset::testing
