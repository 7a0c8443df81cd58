#pragma once

#include <QString>

#include <string_view>

// The description's texts are UTF-8.
inline QString qtString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
