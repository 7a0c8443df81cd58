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

} // namespace description
