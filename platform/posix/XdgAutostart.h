#pragma once
// The start-with-the-session entry of Linux desktops: one XDG autostart file in
// $XDG_CONFIG_HOME/autostart (by default ~/.config/autostart), which starts the program in
// its own directory. Its command reads the same to GLib's launcher and to systemd's
// autostart generator, whatever the program's folder is named.

#include <string>

namespace zelmo::posix {

// name: the entry's name (the file is derived from it); programFile: the Windows-1251 path of
// the program file as the portable code names it ("Zelmo.exe" names the Linux program "zelmo").
// False when the entry cannot be written.
bool writeXdgAutostartEntry(const std::string& name, const std::string& programFile);
// Removes the entry of that name; true when none is left.
bool removeXdgAutostartEntry(const std::string& name);
// Whether the entry of that name is there, not turned off, and starts that program file.
bool xdgAutostartEntryExists(const std::string& name, const std::string& programFile);

}  // namespace zelmo::posix
