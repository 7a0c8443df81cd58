#pragma once

#include "soundarrangement.h"
#include "switches.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The pieces every report's sentences are filled with, in the report's language: names,
// buttons and paths quoted, the kinds of entries, and what the game folder holds.
namespace description {

std::string quotedText(std::string_view text);
std::string quoted(switching::FolderName name);
// A name as the entry under it is spelled on the disk.
std::string quoted(const switching::SoundArrangement &found, switching::FolderName name);
// A button by the caption the player sees on it.
std::string quoted(switching::Switch button);
// A button's caption in quotes, its words kept on one line.
std::string quotedCaption(std::string_view caption);
// As the system spells it, which is how the player's file manager shows it.
std::string shown(const std::filesystem::path &folder);
// "a and b", "a, b and c".
std::string listed(const std::vector<std::string> &items);
std::string kindName(switching::EntryKind kind);

// What the game folder holds: on the switches' own arrangements the sets by their roles,
// elsewhere each name and its kind, and what the game then plays.
std::string stateSentence(const switching::SoundArrangement &found);

} // namespace description
