/*
 * Copies valid UTF-8 sequences whole and escapes the other bytes one at a time. Where sequenceAt
 * answers 0, validUtf8 escapes a single byte and tries again at the next, so a broken sequence
 * does not swallow valid text after it.
 */
#include "validutf8.h"

#include <array>
#include <cstddef>

namespace description {

namespace {

// Plain char may be signed, and 0xE4 would then be negative in the range checks.
unsigned char byteAt(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

bool continuation(std::string_view bytes, std::size_t at)
{
    return at < bytes.size() && (byteAt(bytes, at) & 0xC0U) == 0x80U;
}

// The length of the valid sequence that starts here, or 0. Overlong forms, surrogates and
// what lies beyond U+10FFFF are not valid.
std::size_t sequenceAt(std::string_view bytes, std::size_t at)
{
    const unsigned lead = byteAt(bytes, at);
    if (lead < 0x80U)
        return 1;
    std::size_t length = 0;
    // The range of the second byte, narrowed below for four leads: E0 80 and F0 80 would start
    // overlong forms, ED A0 a surrogate, and F4 90 a value beyond U+10FFFF.
    unsigned low = 0x80U;
    unsigned high = 0xBFU;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        if (lead == 0xE0U)
            low = 0xA0U;
        else if (lead == 0xEDU)
            high = 0x9FU;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        if (lead == 0xF0U)
            low = 0x90U;
        else if (lead == 0xF4U)
            high = 0x8FU;
    } else {
        // Continuation bytes, C0, C1 and F5 upwards cannot start a sequence.
        return 0;
    }
    if (at + 1 >= bytes.size() || byteAt(bytes, at + 1) < low || byteAt(bytes, at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!continuation(bytes, at + i))
            return 0;
    }
    return length;
}

} // namespace

std::string validUtf8(std::string_view bytes)
{
    static constexpr std::array<char, 16> digits{'0', '1', '2', '3', '4', '5', '6', '7',
                                                 '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        if (const std::size_t length = sequenceAt(bytes, at); length > 0) {
            text.append(bytes.substr(at, length));
            at += length;
            continue;
        }
        const unsigned byte = byteAt(bytes, at);
        text += "\\x";
        // 0xE4 splits into 14 and 4, giving "E4".
        text += digits.at(byte >> 4U);
        text += digits.at(byte & 0x0FU);
        ++at;
    }
    return text;
}

} // namespace description
