#pragma once
// Where the Windows program keeps its settings file: beside the program while it may write
// there, as a portable copy in a folder of its own does; otherwise (a standard user's copy
// under Program Files, where the manifest turns the old file virtualisation off) in the
// user's roaming application data, %APPDATA%\Zelmo\. Paths are Windows-1251 texts, each
// directory ending in a backslash.

#include <string>

namespace zelmo::win32 {

// The program's directory while a file can be made there; else %APPDATA%\Zelmo\, made when it
// is wanted for saving. The program's directory too when no application data folder is known.
std::string settingsDirectory(const std::string& programDirectory, bool forSaving);

// The settings file of that name in settingsDirectory. For reading, the file beside a copy
// that may not write its folder while %APPDATA%\Zelmo\ has none yet. For saving, a place where
// it cannot be saved is said once on the standard error output.
std::string settingsFile(const std::string& programDirectory, const std::string& fileName,
                         bool forSaving);

// Says that the settings of this run are not saved, naming the place and why: once a run, and
// not after settingsFile has said that the place may not be written.
void sayNotSaved(const std::string& place, const std::string& why);

}  // namespace zelmo::win32
