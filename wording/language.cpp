#include "language.h"

#include <algorithm>
#include <cctype>

namespace description {

namespace {

bool isLocaleC(std::string_view locale)
{
    return locale == "C" || locale == "POSIX";
}

std::string lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string upper(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

// "de_DE.UTF-8@euro" as "de_DE"; "C" as English; nothing for an empty name.
std::string fromLocaleName(std::string_view locale)
{
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty())
        return {};
    if (isLocaleC(locale))
        return std::string(englishLanguage);
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos)
        return lower(locale);
    return lower(locale.substr(0, underscore)) + '_' + upper(locale.substr(underscore + 1));
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + 1);
    }
}

// "zh-Hans-CN" as "zh_CN", "de-DE" as "de_DE", "fr" as "fr".
std::string fromWindowsName(std::string_view name)
{
    const std::vector<std::string_view> parts = split(name, '-');
    const std::string language = lower(parts.front());
    if (language.empty())
        return {};
    std::string script;
    std::string territory;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4 && script.empty() && territory.empty())
            script = lower(parts[i]);
        else if ((parts[i].size() == 2 || parts[i].size() == 3) && territory.empty())
            territory = upper(parts[i]);
    }
    if (language == "zh" && script == "hans")
        territory = "CN";
    else if (language == "zh" && script == "hant")
        territory = "TW";
    return territory.empty() ? language : language + '_' + territory;
}

} // namespace

std::vector<std::string> languagesFromEnvironment(const EnvironmentVariable &variable)
{
    const auto value = [&](const char *name) {
        const char *text = variable(name);
        return std::string_view(text == nullptr ? "" : text);
    };
    std::string_view locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty())
            break;
    }
    if (isLocaleC(locale))
        return {std::string(englishLanguage)};
    std::vector<std::string> languages;
    for (const std::string_view part : split(value("LANGUAGE"), ':')) {
        if (std::string language = fromLocaleName(part); !language.empty())
            languages.push_back(std::move(language));
    }
    if (languages.empty()) {
        if (std::string language = fromLocaleName(locale); !language.empty())
            languages.push_back(std::move(language));
    }
    return languages;
}

std::vector<std::string> languagesFromWindowsNames(const std::vector<std::string> &names)
{
    std::vector<std::string> languages;
    for (const std::string &name : names) {
        if (std::string language = fromWindowsName(name); !language.empty())
            languages.push_back(std::move(language));
    }
    return languages;
}

std::string_view catalogLanguageFor(const std::vector<std::string> &preferred,
                                    const std::vector<std::string_view> &available)
{
    for (const std::string &language : preferred) {
        const std::string_view alone = std::string_view(language).substr(0, language.find('_'));
        if (alone == englishLanguage)
            return englishLanguage;
        if (const auto exact = std::find(available.begin(), available.end(), language);
            exact != available.end())
            return *exact;
        if (const auto general = std::find(available.begin(), available.end(), alone);
            general != available.end())
            return *general;
    }
    return englishLanguage;
}

} // namespace description
