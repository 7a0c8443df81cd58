/*
 * Unpacks a raw deflate stream block by block into one string. The block readers share a single
 * bit reader, so each must consume exactly its own bits for the next to start in the right place.
 * Compressed blocks differ only in where their code lengths come from; both then build two Huffman
 * codes and decode through the same loop. Failure travels up as false and ends as an empty
 * optional.
 */
#include "inflate.h"

#include <array>
#include <cstdint>

namespace description {

namespace {

constexpr int longestCode = 15;

// The stream's bits, the lowest of each byte first.
class Bits
{
public:
    explicit Bits(std::span<const unsigned char> bytes)
        : bytes_(bytes)
    {}

    // At the end of the input this gives 0 and sets overrun_, which stays set, so a caller can
    // make several reads and check once. Bytes are loaded only when needed: with at most 16 bits
    // asked for at a time, the buffer never holds more than 23.
    unsigned take(int count)
    {
        while (held_ < count) {
            if (next_ == bytes_.size()) {
                overrun_ = true;
                return 0;
            }
            buffer_ |= static_cast<std::uint32_t>(bytes_[next_++]) << held_;
            held_ += 8;
        }
        const unsigned value = buffer_ & ((1U << count) - 1U);
        buffer_ >>= count;
        held_ -= count;
        return value;
    }
    // What is left of the byte begun; fewer than eight bits are ever held.
    void skipToByte()
    {
        buffer_ = 0;
        held_ = 0;
    }
    [[nodiscard]] bool overrun() const { return overrun_; }

private:
    std::span<const unsigned char> bytes_;
    std::size_t next_ = 0;
    std::uint32_t buffer_ = 0;
    int held_ = 0;
    bool overrun_ = false;
};

// A canonical Huffman code, given the length of each symbol's code: how many codes each length
// has, and the symbols in the order of their codes.
class Code
{
public:
    // Symbols are sorted by code length, then by number, which is the order of canonical codes.
    // Lengths {2, 1, 3, 3} give the codes 10, 0, 110, 111 and symbols_ begins 1, 0, 2, 3. A length
    // of 0 means the symbol has no code.
    explicit Code(std::span<const std::uint8_t> lengths)
    {
        for (const std::uint8_t length : lengths)
            ++counts_.at(length);
        counts_[0] = 0;
        int left = 1;
        for (int length = 1; length <= longestCode; ++length) {
            // The codes still free at this length: each further bit doubles them. Three codes of
            // length 1 give 2 - 3 = -1, more than can exist. A remainder above zero is accepted,
            // and decode() answers -1 for the unused codes.
            left = 2 * left - counts_.at(length);
            valid_ = valid_ && left >= 0;
        }
        std::array<int, longestCode + 1> start{};
        for (int length = 1; length < longestCode; ++length)
            start.at(length + 1) = start.at(length) + counts_.at(length);
        for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol)
            if (lengths[symbol] != 0)
                symbols_.at(start.at(lengths[symbol])++) = static_cast<std::uint16_t>(symbol);
    }

    [[nodiscard]] bool valid() const { return valid_; }

    // The next symbol, or -1 for a code that stands for none.
    int decode(Bits &bits) const
    {
        // first is the lowest code of the current length and index the place of its symbol. With
        // the lengths {2, 1, 3, 3}, bits 1, 1, 0 make code 1, then 3, then 6; at length 3 first is
        // 6 and index 2, so the symbol is symbols_[2], which is 2.
        int code = 0;
        int first = 0;
        int index = 0;
        for (int length = 1; length <= longestCode; ++length) {
            code |= static_cast<int>(bits.take(1));
            const int count = counts_.at(length);
            if (code - first < count)
                return symbols_.at(index + code - first);
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    std::array<int, longestCode + 1> counts_{};
    std::array<std::uint16_t, 288> symbols_{};
    bool valid_ = true;
};

// Symbol 257 + i means a copy of lengthBase[i] bytes plus the value of lengthExtra[i] further
// bits: 265 has base 11 and one extra bit, so 11 or 12. The distance tables work alike, from
// symbol 0.
constexpr std::array<std::uint16_t, 29> lengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                   15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                   67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> lengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> distanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> distanceExtra{0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                     4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                     9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// One block's symbols up to its end; false for a stream that is not one.
bool copyOut(Bits &bits, const Code &literals, const Code &distances, std::string &out)
{
    for (;;) {
        const int symbol = literals.decode(bits);
        if (symbol < 0 || bits.overrun())
            return false;
        if (symbol < 256) {
            out.push_back(static_cast<char>(symbol));
            continue;
        }
        if (symbol == 256)
            return true;
        const auto lengthIndex = static_cast<std::size_t>(symbol - 257);
        // The fixed code also has codes for 286 and 287, which stand for no length.
        if (lengthIndex >= lengthBase.size())
            return false;
        const std::size_t length =
            lengthBase.at(lengthIndex) + bits.take(lengthExtra.at(lengthIndex));
        const int distanceSymbol = distances.decode(bits);
        if (distanceSymbol < 0 || static_cast<std::size_t>(distanceSymbol) >= distanceBase.size())
            return false;
        const auto distanceIndex = static_cast<std::size_t>(distanceSymbol);
        const std::size_t distance =
            distanceBase.at(distanceIndex) + bits.take(distanceExtra.at(distanceIndex));
        // out holds the earlier blocks too, so a copy may reach back into them, but not before the
        // first byte. A distance shorter than the length repeats: "ab" with distance 2 and length
        // 5 grows to "abababa".
        if (bits.overrun() || distance > out.size())
            return false;
        // The copy may overlap what it writes: a byte at a time.
        for (std::size_t i = 0; i < length; ++i)
            out.push_back(out[out.size() - distance]);
    }
}

bool stored(Bits &bits, std::string &out)
{
    bits.skipToByte();
    const unsigned length = bits.take(16);
    const unsigned complement = bits.take(16);
    // The length is sent twice, the second time with every bit inverted: 0x0005 goes with 0xFFFA.
    if (bits.overrun() || (length ^ 0xFFFFU) != complement)
        return false;
    for (unsigned i = 0; i < length; ++i)
        out.push_back(static_cast<char>(bits.take(8)));
    // Bytes missing at the end were appended as zeros, so the result counts only without an
    // overrun.
    return !bits.overrun();
}

bool fixed(Bits &bits, std::string &out)
{
    std::array<std::uint8_t, 288> lengths{};
    // These lengths are set by the format and not sent. All 288 symbols are needed, even those
    // copyOut() refuses, because they take part in numbering the codes.
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol)
        lengths.at(symbol) = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
    std::array<std::uint8_t, 30> distances{};
    distances.fill(5);
    return copyOut(bits, Code(lengths), Code(distances), out);
}

bool dynamic(Bits &bits, std::string &out)
{
    const unsigned literalCount = bits.take(5) + 257;
    const unsigned distanceCount = bits.take(5) + 1;
    const unsigned lengthCodeCount = bits.take(4) + 4;
    // Five bits could ask for up to 288 and 32 symbols; these limits also keep the lengths within
    // the array below.
    if (literalCount > 286 || distanceCount > 30)
        return false;
    // The order in which the lengths are sent; those left off the end stay 0. A count of 4 sets
    // only 16, 17, 18 and 0.
    constexpr std::array<std::uint8_t, 19> order{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                 11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 19> lengthCodeLengths{};
    for (unsigned i = 0; i < lengthCodeCount; ++i)
        lengthCodeLengths.at(order.at(i)) = static_cast<std::uint8_t>(bits.take(3));
    const Code lengthCode(lengthCodeLengths);
    if (!lengthCode.valid())
        return false;

    std::array<std::uint8_t, 286 + 30> lengths{};
    unsigned filled = 0;
    // Both codes' lengths form one sequence, since a repeat may run on from the literals into the
    // distances.
    while (filled < literalCount + distanceCount) {
        const int symbol = lengthCode.decode(bits);
        if (symbol < 0 || bits.overrun())
            return false;
        // 0 to 15 are lengths themselves; 16 repeats the previous one 3 to 6 times, 17 gives 3 to
        // 10 zeros and 18 gives 11 to 138.
        if (symbol < 16) {
            lengths.at(filled++) = static_cast<std::uint8_t>(symbol);
            continue;
        }
        std::uint8_t repeated = 0;
        unsigned times = 0;
        if (symbol == 16) {
            if (filled == 0)
                return false;
            repeated = lengths.at(filled - 1);
            times = 3 + bits.take(2);
        } else if (symbol == 17) {
            times = 3 + bits.take(3);
        } else {
            times = 11 + bits.take(7);
        }
        if (filled + times > literalCount + distanceCount)
            return false;
        while (times-- > 0)
            lengths.at(filled++) = repeated;
    }
    // literalCount is at least 257, so this entry is always a literal's.
    if (lengths.at(256) == 0)
        return false; // no end of block
    const std::span<const std::uint8_t> both(lengths);
    const Code literals(both.first(literalCount));
    // The distances start right after the literals actually sent, not at 286. They may all be 0 in
    // a block without copies.
    const Code distances(both.subspan(literalCount, distanceCount));
    if (!literals.valid() || !distances.valid())
        return false;
    return copyOut(bits, literals, distances, out);
}

} // namespace

std::optional<std::string> inflate(std::span<const unsigned char> deflated, std::size_t size)
{
    std::string out;
    out.reserve(size);
    Bits bits(deflated);
    bool last = false;
    while (!last) {
        last = bits.take(1) == 1;
        const unsigned kind = bits.take(2);
        const bool read = kind == 0   ? stored(bits, out)
                          : kind == 1 ? fixed(bits, out)
                          : kind == 2 ? dynamic(bits, out)
                                      : false;
        // Kind 3 is no block type. A block may decode from zeros supplied past the end, hence the
        // separate overrun check.
        if (!read || bits.overrun() || out.size() > size)
            return std::nullopt;
    }
    if (out.size() != size)
        return std::nullopt;
    return out;
}

} // namespace description
