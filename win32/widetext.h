#pragma once

#include <string>
#include <string_view>

// The window's texts are UTF-8; the wide Windows calls take UTF-16.
std::wstring widen(std::string_view utf8);
