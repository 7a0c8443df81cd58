#pragma once

#include "switches.h"

#include <filesystem>
#include <string>
#include <string_view>

// A throw-away game folder whose entries are written and read in a short notation:
// "sound=full sound1=plimo" lays out the full set under "sound" and the plimo-only set
// under "sound1". An entry is full or plimo (a sound set with a marker file naming it),
// empty (an empty folder), file, link (a symbolic link to nowhere), folderlink or filelink (a
// symbolic link to a folder or a file outside the game folder). state() reads the
// folder back in the same notation, entries in name order, so one comparison shows
// whether anything moved, lost its contents or appeared.
class GameFolder
{
public:
    // The three arrangements the switches move between.
    static constexpr std::string_view normal = "sound=full sound1=plimo";
    static constexpr std::string_view silent = "sound1=plimo sound2=full";
    static constexpr std::string_view plimoOnly = "sound=plimo sound2=full";

    // The default name has spaces and non-ASCII characters, as players' folders do.
    explicit GameFolder(std::u8string_view leafName = u8"Jeux vidéo/plimo game ü 音");
    ~GameFolder();

    GameFolder(const GameFolder &) = delete;
    GameFolder &operator=(const GameFolder &) = delete;
    GameFolder(GameFolder &&) = delete;
    GameFolder &operator=(GameFolder &&) = delete;

    [[nodiscard]] const std::filesystem::path &path() const { return path_; }
    // The folder made for the test, which holds the game folder and whatever its links lead to.
    [[nodiscard]] const std::filesystem::path &root() const { return root_; }
    // Answers with this folder, as the program's own folder would be found.
    [[nodiscard]] switching::AppFolderQuery query() const
    {
        return [this](std::error_code &) { return path_; };
    }

    void lay(std::string_view arrangement) const;
    void add(std::string_view name, std::string_view kind) const;
    [[nodiscard]] std::string state() const { return stateOf(path_); }
    // Any folder read back in the notation.
    static std::string stateOf(const std::filesystem::path &folder);

private:
    std::filesystem::path root_;
    std::filesystem::path path_;
};
