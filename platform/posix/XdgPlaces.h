#pragma once
// Where the program's files lie on a Linux desktop. An installed program lives in a
// directory the user may not write, with its shipped data under share/zelmo/; a portable
// copy lives in a folder of its own. Paths are the program's texts of paths (PathText.h),
// each ending in "/".

#include <string>
#include <vector>

namespace zelmo::posix {

// The program's directory under the user's data directory, then under each of the system's
// data directories: $XDG_DATA_HOME/zelmo/, then each of $XDG_DATA_DIRS followed by zelmo/.
std::vector<std::string> installedDataDirectories();

// The program's directory while the user may write there, so that a portable copy keeps
// its settings with it; else $XDG_CONFIG_HOME/zelmo/, made (private to the user) when it is
// wanted for saving. The program's directory too when no home directory is known. An
// installed copy (in a prefix's bin/ beside the prefix's share/zelmo/) always keeps them in
// $XDG_CONFIG_HOME/zelmo/.
std::string settingsDirectory(const std::string& programDirectory, bool forSaving);

// The settings file of that name in settingsDirectory. For reading, the file beside a
// portable copy that may not write its folder (a read-only medium) while the user's place has
// none yet. For saving, a place where it cannot be saved is said once on the standard error
// output.
std::string settingsFile(const std::string& programDirectory, const std::string& fileName,
                         bool forSaving);

// Says that the settings of this run are not saved, naming the place (a program's text of a
// path) and why: once a run, and not after settingsFile has said that no place may be written.
void sayNotSaved(const std::string& place, const std::string& why);

}  // namespace zelmo::posix
