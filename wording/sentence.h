#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace description {

// One sentence of a report, written whole so that it can be translated whole: its
// placeholders %1$s, %2$s ... take the values in order, wherever a translation puts them, and
// %% stands for a percent sign. A sentence is never put together from pieces of sentences.
// It is worded in the report's language (translation.h), where its catalog has it.
std::string sentence(const char *text, std::initializer_list<std::string_view> values = {});

// Sentences of a report one after the other, as the report's language sets them: English with
// a space between, Chinese and Japanese with none. An empty one is left out.
std::string sentences(std::initializer_list<std::string_view> each);

} // namespace description
