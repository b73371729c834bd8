// SPDX-License-Identifier: MIT
#include "sizing.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace gusset {

namespace {

struct MiddleRow {
    std::uint8_t overlapLength;    // cm
    std::uint8_t plateWidth;       // cm
    std::uint8_t memberWeldSize;   // mm
    std::uint8_t plateThickness;   // mm
    std::uint8_t crossingWeldSize; // mm
};

constexpr std::array<MiddleRow, BracingSectionList.size()> MiddleTable = {{
    // overlapLength, plateWidth, memberWeldSize, plateThickness, crossingWeldSize
    {32, 35, 5, 8, 3},   // 2UNP100
    {36, 40, 6, 8, 3},   // 2UNP120
    {40, 40, 6, 10, 4},  // 2UNP140
    {42, 45, 7, 10, 4},  // 2UNP160
    {48, 45, 7, 12, 4},  // 2UNP180
    {50, 55, 8, 12, 4},  // 2UNP200
    {58, 60, 8, 12, 5},  // 2UNP220
    {60, 60, 9, 14, 5},  // 2UNP240
    {65, 65, 9, 14, 5},  // 2UNP260
    {65, 65, 10, 16, 5}, // 2UNP280
    {65, 75, 10, 16, 5}, // 2UNP300
    {20, 20, 3, 6, 3},   // 2L50x50x5
    {22, 24, 4, 6, 3},   // 2L60X60X6
    {24, 24, 5, 8, 3},   // 2L70x70x7
    {26, 30, 5, 8, 3},   // 2L80x80x8
    {30, 32, 6, 12, 4},  // 2L100x100x10
    {42, 35, 8, 16, 4},  // 2L120x120x12
    {48, 45, 10, 18, 5}, // 2L150x150x15
}};

} // namespace

MiddleGusset::MiddleGusset(BracingSection section) {
    if (!isListedSection(section))
        return;
    const MiddleRow& row = MiddleTable[static_cast<std::size_t>(section)];
    overlapLength = row.overlapLength;
    plateWidth = row.plateWidth;
    memberWeldSize = row.memberWeldSize;
    plateThickness = row.plateThickness;
    crossingWeldSize = row.crossingWeldSize;
}

} // namespace gusset
