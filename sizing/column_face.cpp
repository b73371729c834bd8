// SPDX-License-Identifier: MIT
#include "sizing.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace gusset {

namespace {

struct ColumnFaceRow {
    std::uint8_t plateThickness;   // mm
    std::uint8_t plateWeldSize;    // mm
    std::uint8_t memberWeldLength; // cm
    std::uint8_t memberWeldSize;   // mm
    // cm, bands UpTo30 to UpTo60; a brace steeper than 60 degrees gets no column weld length.
    std::array<std::uint8_t, 7> columnWeldLength;
};

// 2UNP220 reaches 110 cm up to 60 degrees, 5 cm on from 55 as nearly every row goes. 2UNP260 sits
// 5 cm below 2UNP240 in every band and 2UNP280 welds the member over 60 cm only, both as the
// tables were drawn up.
constexpr std::array<ColumnFaceRow, BracingSectionList.size()> ColumnFaceTable = {{
    // plateThickness, plateWeldSize, memberWeldLength, memberWeldSize, {columnWeldLength by band}
    {14, 10, 32, 5, {35, 40, 45, 50, 50, 55, 55}},        // 2UNP100
    {16, 12, 36, 6, {40, 45, 50, 50, 55, 60, 60}},        // 2UNP120
    {16, 12, 40, 6, {45, 50, 55, 60, 65, 70, 75}},        // 2UNP140
    {16, 12, 42, 7, {55, 60, 65, 70, 75, 80, 85}},        // 2UNP160
    {20, 15, 48, 7, {55, 60, 65, 70, 75, 80, 85}},        // 2UNP180
    {20, 15, 50, 8, {60, 65, 75, 80, 85, 90, 95}},        // 2UNP200
    {20, 15, 58, 8, {70, 80, 85, 95, 100, 105, 110}},     // 2UNP220
    {20, 15, 60, 9, {85, 90, 100, 105, 115, 120, 125}},   // 2UNP240
    {25, 18, 65, 9, {80, 85, 95, 100, 110, 115, 120}},    // 2UNP260
    {25, 18, 60, 10, {90, 95, 105, 110, 120, 125, 130}},  // 2UNP280
    {25, 18, 65, 10, {95, 105, 115, 125, 135, 140, 155}}, // 2UNP300
    {5, 4, 20, 3, {35, 40, 45, 45, 50, 50, 55}},          // 2L50x50x5
    {7, 5, 22, 4, {40, 45, 50, 50, 55, 55, 60}},          // 2L60X60X6
    {8, 6, 24, 5, {45, 50, 55, 60, 65, 65, 70}},          // 2L70x70x7
    {12, 8, 26, 6, {55, 60, 65, 70, 75, 75, 80}},         // 2L80x80x8
    {14, 10, 30, 8, {60, 65, 70, 75, 80, 85, 90}},        // 2L100x100x10
    {16, 12, 42, 8, {70, 75, 85, 90, 95, 100, 105}},      // 2L120x120x12
    {20, 15, 48, 10, {90, 100, 105, 115, 120, 130, 135}}, // 2L150x150x15
}};

} // namespace

ColumnFaceGusset::ColumnFaceGusset(BracingSection section, AngleBand band) {
    if (!isListedSection(section))
        return;
    const ColumnFaceRow& row = ColumnFaceTable[static_cast<std::size_t>(section)];
    plateThickness = row.plateThickness;
    plateWeldSize = row.plateWeldSize;
    memberWeldLength = row.memberWeldLength;
    memberWeldSize = row.memberWeldSize;
    const auto column = static_cast<std::size_t>(band);
    if (column < row.columnWeldLength.size())
        columnWeldLength = row.columnWeldLength[column];
}

} // namespace gusset
