#include "catalogtemplate.h"

#include <doctest/doctest.h>

#include <fstream>
#include <sstream>

namespace {

// A msgid of the template, its escapes undone, as the program writes it.
std::string unescaped(const std::string &text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        const char next = text[++i];
        result += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return result;
}

} // namespace

// Every English text of the template that xgettext made from the sources.
std::vector<std::string> catalogTemplateTexts()
{
    std::ifstream file(CATALOG_TEMPLATE);
    REQUIRE(file);
    std::vector<std::string> texts;
    std::string line;
    std::string *growing = nullptr;
    bool obsolete = false;
    while (std::getline(file, line)) {
        if (line.starts_with("msgid \"")) {
            texts.push_back(unescaped(line.substr(7, line.size() - 8)));
            growing = &texts.back();
        } else if (line.starts_with("\"") && growing != nullptr) {
            *growing += unescaped(line.substr(1, line.size() - 2));
        } else {
            growing = nullptr;
            obsolete = obsolete || line.starts_with("#~");
        }
    }
    CHECK_FALSE(obsolete);
    REQUIRE_FALSE(texts.empty());
    CHECK(texts.front().empty()); // the header
    texts.erase(texts.begin());
    return texts;
}

// The languages po/LINGUAS lists, separated by spaces and lines, after its comments.
std::set<std::string> catalogLanguages()
{
    std::ifstream file(CATALOG_LANGUAGES);
    REQUIRE(file);
    std::set<std::string> languages;
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with("#"))
            continue;
        std::istringstream words(line);
        for (std::string word; words >> word;)
            languages.insert(word);
    }
    return languages;
}
