#pragma once
// The start-with-the-session entry of Linux desktops: one XDG autostart file in
// $XDG_CONFIG_HOME/autostart (by default ~/.config/autostart), which starts the program in a
// directory of the caller's choice. Its command reads the same to GLib's launcher and to
// systemd's autostart generator, whatever the folders are named.

#include <string>

namespace zelmo::posix {

// name: the entry's name (the file is derived from it); programFile: the program's text of
// the program's absolute path; startDirectory: where it starts, "." for the current
// directory, empty for the program's own. False when the entry cannot be written, and
// when the program or the directory cannot be named by an absolute path: an entry that
// names them otherwise would be read from wherever the session starts it.
bool writeXdgAutostartEntry(const std::string& name, const std::string& programFile,
                            const std::string& startDirectory);
// Removes the entry of that name; true when none is left.
bool removeXdgAutostartEntry(const std::string& name);
// Whether the entry of that name is there, not turned off, and starts that program file in
// that directory as writeXdgAutostartEntry writes it.
bool xdgAutostartEntryExists(const std::string& name, const std::string& programFile,
                             const std::string& startDirectory);

}  // namespace zelmo::posix
