/*
 * Turns an error's message into UTF-8. ASCII text and text from a UTF-8 locale go out as they are,
 * and the rest passes through iconv. If iconv does not know the encoding or stops on the text, the
 * original message is used with its non-ASCII bytes masked.
 */
#include "systemtext.h"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <string_view>

namespace switching {

namespace {

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// What cannot be converted is better shown as question marks than as broken characters.
std::string asciiOnly(std::string text)
{
    // Works byte by byte, so a character of two bytes becomes two question marks.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; },
        '?');
    return text;
}

std::string toUtf8(const std::string &text, const char *encoding)
{
    iconv_t converter = ::iconv_open("UTF-8", encoding);
    if (converter == reinterpret_cast<iconv_t>(-1)) // NOLINT(*-reinterpret-cast, *-int-to-ptr)
        return asciiOnly(text);
    std::string input = text;
    // No character takes more than four bytes in UTF-8.
    std::string output(4 * input.size(), '\0');
    char *in = input.data();
    char *out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    const std::size_t converted = ::iconv(converter, &in, &inLeft, &out, &outLeft);
    ::iconv_close(converter);
    if (converted == static_cast<std::size_t>(-1))
        return asciiOnly(text);
    // outLeft is the room not used: one Latin-1 "é" reserves four bytes and leaves two, so two are
    // kept.
    output.resize(output.size() - outLeft);
    return output;
}

} // namespace

std::string systemText(const std::error_code &error)
{
    std::string message = error.message();
    if (isAscii(message))
        return message;
    const std::string_view encoding = ::nl_langinfo(CODESET);
    if (encoding == "UTF-8" || encoding == "utf8")
        return message;
    // The view spans a whole C string, so data() ends in the null iconv_open needs.
    return toUtf8(message, encoding.data());
}

} // namespace switching
