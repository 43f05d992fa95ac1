#pragma once
// The base directories of the XDG rules that Linux desktops follow: where a user's
// configuration and data live, and where installed programs keep the data they share.
// Paths are the file system's own (UTF-8); a relative path in a variable is ignored, as the
// rules ask.

#include <optional>
#include <string>
#include <vector>

namespace zelmo::posix {

// $XDG_CONFIG_HOME, else ~/.config; none when no home directory is known.
std::optional<std::string> xdgConfigHome();
// $XDG_DATA_HOME, else ~/.local/share; none when no home directory is known.
std::optional<std::string> xdgDataHome();
// Each directory of $XDG_DATA_DIRS in its order, else /usr/local/share and /usr/share.
std::vector<std::string> xdgDataDirs();

// Creates the directory and every missing one above it, private to the user as the rules
// ask. False when it is not a directory afterwards.
bool makeDirectories(const std::string& path);

}  // namespace zelmo::posix
