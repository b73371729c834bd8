// SPDX-License-Identifier: MIT
#include "sizing.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace gusset {

namespace {

struct EdgeLengths {
    std::uint8_t column; // cm
    std::uint8_t beam;   // cm
};

struct BeamColumnRow {
    std::uint8_t memberWeldLength; // cm
    std::uint8_t plateWeldSize;    // mm
    std::uint8_t memberWeldSize;   // mm
    std::uint8_t plateThickness;   // mm
    // UpTo30, UpTo35, UpTo40, then one column for every angle above 40 degrees.
    std::array<EdgeLengths, 4> edges;
};

// 2UNP100 between 30 and 35 degrees takes 40 / 30: the row narrows from 40 / 25 towards 35 / 35,
// and no plate has the shorter edge on the column. 2UNP200's beam edge dips to 40 at 35 degrees
// and 2UNP280 welds the member over 60 cm only, both as the tables were drawn up.
constexpr std::array<BeamColumnRow, BracingSectionList.size()> BeamColumnTable = {{
    // memberWeldLength, plateWeldSize, memberWeldSize, plateThickness, {column / beam edges}
    {32, 5, 5, 8, {{{40, 25}, {40, 30}, {35, 35}, {35, 35}}}},    // 2UNP100
    {36, 6, 6, 8, {{{45, 30}, {45, 30}, {40, 40}, {40, 40}}}},    // 2UNP120
    {40, 6, 6, 8, {{{55, 30}, {55, 30}, {45, 45}, {45, 45}}}},    // 2UNP140
    {42, 8, 7, 10, {{{55, 30}, {55, 30}, {45, 45}, {45, 45}}}},   // 2UNP160
    {48, 10, 7, 12, {{{60, 40}, {60, 40}, {50, 50}, {50, 50}}}},  // 2UNP180
    {50, 10, 8, 12, {{{65, 45}, {65, 40}, {55, 45}, {50, 50}}}},  // 2UNP200
    {58, 10, 8, 12, {{{70, 40}, {65, 45}, {60, 50}, {55, 55}}}},  // 2UNP220
    {60, 12, 9, 14, {{{70, 40}, {65, 45}, {60, 50}, {55, 55}}}},  // 2UNP240
    {65, 12, 9, 14, {{{75, 45}, {70, 50}, {65, 55}, {60, 60}}}},  // 2UNP260
    {60, 12, 10, 16, {{{80, 50}, {75, 55}, {70, 60}, {65, 65}}}}, // 2UNP280
    {65, 12, 10, 16, {{{85, 55}, {80, 60}, {75, 65}, {70, 70}}}}, // 2UNP300
    {20, 3, 3, 5, {{{30, 20}, {30, 20}, {25, 25}, {25, 25}}}},    // 2L50x50x5
    {22, 4, 4, 7, {{{35, 25}, {35, 25}, {30, 30}, {30, 30}}}},    // 2L60X60X6
    {24, 5, 5, 8, {{{35, 25}, {35, 25}, {30, 30}, {30, 30}}}},    // 2L70x70x7
    {26, 5, 6, 8, {{{45, 30}, {45, 30}, {40, 40}, {40, 40}}}},    // 2L80x80x8
    {30, 6, 8, 12, {{{60, 35}, {60, 40}, {55, 45}, {45, 45}}}},   // 2L100x100x10
    {42, 8, 8, 16, {{{65, 35}, {60, 40}, {55, 45}, {50, 50}}}},   // 2L120x120x12
    {48, 10, 10, 18, {{{80, 50}, {75, 55}, {70, 60}, {65, 65}}}}, // 2L150x150x15
}};

} // namespace

BeamColumnGusset::BeamColumnGusset(BracingSection section, AngleBand band) {
    if (!isListedSection(section))
        return;
    const BeamColumnRow& row = BeamColumnTable[static_cast<std::size_t>(section)];
    memberWeldLength = row.memberWeldLength;
    plateWeldSize = row.plateWeldSize;
    memberWeldSize = row.memberWeldSize;
    plateThickness = row.plateThickness;
    const EdgeLengths& edges =
        row.edges[std::min(static_cast<std::size_t>(band), row.edges.size() - 1)];
    columnWeldLength = edges.column;
    beamWeldLength = edges.beam;
}

} // namespace gusset
