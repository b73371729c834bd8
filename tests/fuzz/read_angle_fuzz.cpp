// SPDX-License-Identifier: MIT
// Properties of the angle reader for any text: it never crashes, whatever it accepts is a finite
// float, plain ASCII numbers read as the C library reads them (a slash between two digits read
// as a point), and the digit shapes, the always-accepted separators and blanks and line breaks
// around the text make no difference.
#include "sizing.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using gusset::readAngle;

[[noreturn]] void fail(const char* property, std::string_view text, std::string_view separator) {
    std::fprintf(stderr,
                 "readAngle property broken: %s\ntext (%zu bytes): \"%.*s\"\nseparator: \"%.*s\"\n",
                 property, text.size(), static_cast<int>(std::min<std::size_t>(text.size(), 200)),
                 text.data(), static_cast<int>(separator.size()), separator.data());
    std::abort();
}

bool sameReading(std::optional<float> a, std::optional<float> b) {
    if (a.has_value() != b.has_value())
        return false;
    return !a || std::bit_cast<std::uint32_t>(*a) == std::bit_cast<std::uint32_t>(*b);
}

bool isAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAsciiBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmedAscii(std::string_view text) {
    while (!text.empty() && isAsciiBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The C library's reading of an ASCII number with the separator written as '.'. A slash is
// written as '.' only between two digits; anywhere else it stays, and strtof stops at it.
struct Reference {
    float value;
    bool wholeTextRead;
    bool plainNumber; // sign, digits and at most one separator, and nothing else
};

Reference referenceOf(std::string_view text, char separator) {
    std::string normalised(trimmedAscii(text));
    bool plain = !normalised.empty();
    std::size_t digits = 0, separators = 0;
    for (std::size_t i = 0; i < normalised.size(); ++i) {
        char& c = normalised[i];
        if (c == '/') {
            const bool betweenDigits = i > 0 && isAsciiDigit(normalised[i - 1]) &&
                                       i + 1 < normalised.size() && isAsciiDigit(normalised[i + 1]);
            if (betweenDigits) {
                c = '.';
                ++separators;
            } else {
                plain = false;
            }
        } else if (c == separator || c == '.') {
            c = '.';
            ++separators;
        } else if (isAsciiDigit(c)) {
            ++digits;
        } else if (!(i == 0 && (c == '+' || c == '-'))) {
            plain = false;
        }
    }
    plain = plain && digits > 0 && separators <= 1;
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(normalised.c_str(), &end);
    const bool whole = !normalised.empty() && end == normalised.c_str() + normalised.size();
    return {value, whole, plain};
}

// Every ASCII digit written in another script, two bytes each.
std::string withDigits(std::string_view text, unsigned char lead, unsigned char zeroTrail) {
    std::string result;
    result.reserve(text.size() * 2);
    for (const char c : text) {
        if (isAsciiDigit(c)) {
            result += static_cast<char>(lead);
            result += static_cast<char>(zeroTrail + (c - '0'));
        } else {
            result += c;
        }
    }
    return result;
}

void checkWithSeparator(std::string_view text, std::string_view separator) {
    const std::optional<float> angle = readAngle(text, separator);
    if (angle && !std::isfinite(*angle))
        fail("an accepted text gives a finite float", text, separator);

    if (isAscii(text)) {
        const char asciiSeparator = separator.size() == 1 ? separator[0] : '.';
        const Reference reference = referenceOf(text, asciiSeparator);
        if (angle) {
            if (!reference.wholeTextRead || !std::isfinite(reference.value) ||
                std::bit_cast<std::uint32_t>(reference.value) !=
                    std::bit_cast<std::uint32_t>(*angle))
                fail("an accepted ASCII text reads as strtof reads it", text, separator);
        } else if (reference.plainNumber && reference.wholeTextRead &&
                   std::isfinite(reference.value)) {
            fail("a plain ASCII number in range is accepted", text, separator);
        }
    }

    // Persian (U+06F0) and Arabic-Indic (U+0660) digits read as their ASCII counterparts.
    if (!sameReading(angle, readAngle(withDigits(text, 0xDB, 0xB0), separator)))
        fail("Persian digits read as ASCII digits", text, separator);
    if (!sameReading(angle, readAngle(withDigits(text, 0xD9, 0xA0), separator)))
        fail("Arabic-Indic digits read as ASCII digits", text, separator);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkWithSeparator(text, ".");
    checkWithSeparator(text, ",");
    checkWithSeparator(text, "\u066B");
    checkWithSeparator(text, "/");
    // '.', U+066B and '/' are separators whatever the locale's is.
    const std::optional<float> pointReading = readAngle(text, ".");
    if (!sameReading(pointReading, readAngle(text, "\u066B")))
        fail("the locale's separator adds to '.' and U+066B", text, "\u066B");
    if (!sameReading(pointReading, readAngle(text, "/")))
        fail("a slash locale reads as any other, the slash still between digits only", text, "/");
    if (text.find(',') == std::string_view::npos &&
        !sameReading(readAngle(text, "."), readAngle(text, ",")))
        fail("a comma locale reads a text without commas as any other", text, ",");
    // A pasted cell's line breaks mixed with the other blanks, before and after.
    const std::string pasted = "\r\n\u2028 \u200F" + std::string(text) + "\n\u2029\t\r\n";
    if (!sameReading(pointReading, readAngle(pasted, ".")))
        fail("blanks and line breaks around a text change nothing", text, ".");
    return 0;
}
