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

// Chinese catalogs go by script, and a territory named without one writes as its people do:
// Singapore in Simplified characters as mainland China, Hong Kong and Macao in Traditional as
// Taiwan.
std::string chineseName(std::string script, const std::string &territory)
{
    if (script.empty() && (territory == "CN" || territory == "SG"))
        script = "hans";
    else if (script.empty() && (territory == "TW" || territory == "HK" || territory == "MO"))
        script = "hant";
    if (script == "hans")
        return "zh_CN";
    if (script == "hant")
        return "zh_TW";
    return territory.empty() ? "zh" : "zh_" + territory;
}

// The parts of a name as either system gives them, the language first, then a script of four
// letters and a territory of two letters or three digits where there are: "de", "DE" as
// "de_DE"; "zh", "Hans", "SG" as "zh_CN".
std::string gettextName(const std::vector<std::string_view> &parts)
{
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
    if (language == "zh")
        return chineseName(script, territory);
    return territory.empty() ? language : language + '_' + territory;
}

// "de_DE.UTF-8@euro" as "de_DE", "zh_SG" as "zh_CN"; "C" as English; nothing for an empty
// name.
std::string fromLocaleName(std::string_view locale)
{
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (isLocaleC(locale))
        return std::string(englishLanguage);
    return gettextName(split(locale, '_'));
}

// "zh-Hans-CN" as "zh_CN", "de-DE" as "de_DE", "fr" as "fr".
std::string fromWindowsName(std::string_view name)
{
    return gettextName(split(name, '-'));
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
