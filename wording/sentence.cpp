/*
 * Fills numbered placeholders in one pass over the translated template, and joins sentences
 * through a template of the same kind. Values go straight to the result and are not scanned again,
 * so a percent sign inside a value stays as it is.
 */
#include "sentence.h"

#include "translation.h"

#include <cstddef>

namespace description {

std::string sentence(const char *text, std::initializer_list<std::string_view> values)
{
    const std::string_view from = translated(text);
    std::string result;
    result.reserve(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (from[i] != '%' || i + 1 == from.size()) {
            result += from[i];
            continue;
        }
        if (from[i + 1] == '%') {
            result += '%';
            ++i;
            continue;
        }
        // %N$s: the Nth value, counted from 1.
        std::size_t end = i + 1;
        std::size_t number = 0;
        while (end < from.size() && from[end] >= '0' && from[end] <= '9')
            number = number * 10 + static_cast<std::size_t>(from[end++] - '0');
        // For "%2$s" end stops at the '$'; i then moves to the 's', and the loop steps past it.
        // Anything else, such as "%0$s" or a number beyond the values, keeps its percent sign and
        // is copied as plain text.
        if (end + 1 < from.size() && end > i + 1 && from[end] == '$' && from[end + 1] == 's' &&
            number >= 1 && number <= values.size()) {
            result += *(values.begin() + (number - 1));
            i = end + 1;
            continue;
        }
        result += from[i];
    }
    return result;
}

std::string sentences(std::initializer_list<std::string_view> each)
{
    std::string text;
    for (const std::string_view next : each) {
        if (next.empty())
            continue;
        // TRANSLATORS: two sentences of a report, one after the other. Chinese and Japanese
        // write them with no space between: "%1$s%2$s".
        text = text.empty() ? std::string(next) : sentence("%1$s %2$s", {text, next});
    }
    return text;
}

} // namespace description
