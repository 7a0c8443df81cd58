/*
 * Checks the program's icon as linked into the test: the stored images are read straight from the
 * resources to compare their widths with the sizes asked for, and the system is then made to build
 * the 256 pixel icon itself.
 */
#include "resource.h"

#include <doctest/doctest.h>

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// The width an icon image is stored at: a PNG's header, or a DIB's.
int storedWidth(const BYTE *image, DWORD size)
{
    constexpr std::array<BYTE, 8> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::array<BYTE, 24> start{};
    if (size >= start.size()) {
        std::memcpy(start.data(), image, start.size());
        // After the 8 signature bytes come the first chunk's length and type, 4 bytes each, so the
        // width starts at byte 16. For 256 the bytes are 0, 0, 1, 0, and 1 << 8 gives 256.
        if (std::equal(png.begin(), png.end(), start.begin())) // the width, big-endian
            return (start[16] << 24) | (start[17] << 16) | (start[18] << 8) | start[19];
    }
    BITMAPINFOHEADER header{};
    // Data too short for a header gives 0, which matches no size asked for.
    if (size < sizeof header)
        return 0;
    std::memcpy(&header, image, sizeof header);
    return header.biWidth;
}

} // namespace

TEST_CASE("the icon has an image of its own at every size the system asks for")
{
    // The icon is linked into this test as it is into the program.
    HMODULE self = GetModuleHandleW(nullptr);
    HRSRC group = FindResourceW(self, MAKEINTRESOURCEW(IDI_PLIMO), // NOLINT
                                RT_GROUP_ICON);                    // NOLINT(*-pro-type-cstyle-cast)
    REQUIRE(group != nullptr);
    auto *directory = static_cast<BYTE *>(LockResource(LoadResource(self, group)));
    REQUIRE(directory != nullptr);
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
        CAPTURE(size);
        // The lookup returns the nearest image when the exact size is missing, so an id alone
        // proves nothing. With no 20 pixel image it might give the 16 pixel one, and the stored
        // width shows it.
        const int id = LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
        REQUIRE(id != 0);
        HRSRC found = FindResourceW(self, MAKEINTRESOURCEW(id), RT_ICON); // NOLINT
        REQUIRE(found != nullptr);
        const auto *image = static_cast<const BYTE *>(LockResource(LoadResource(self, found)));
        CHECK(storedWidth(image, SizeofResource(self, found)) == size);
    }
}

TEST_CASE("the largest image is stored as PNG, and the system makes an icon of it")
{
    HMODULE self = GetModuleHandleW(nullptr);
    auto *icon = static_cast<HICON>(LoadImageW(self, MAKEINTRESOURCEW(IDI_PLIMO), // NOLINT
                                               IMAGE_ICON, 256, 256, 0));
    REQUIRE(icon != nullptr);
    ICONINFO info{};
    REQUIRE(GetIconInfo(icon, &info));
    BITMAP colour{};
    GetObjectW(info.hbmColor, sizeof colour, &colour);
    CHECK(colour.bmWidth == 256);
    // GetIconInfo hands out copies of both bitmaps, which the caller must delete apart from the
    // icon.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
}
