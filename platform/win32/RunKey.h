#pragma once
// The Run value that starts a program with the user's session. It goes under the machine's
// Run key; where a standard user may not write there, under the user's own Run key, which
// the system runs at the same logon.

#include <initializer_list>
#include <string>

#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

// The value's data: the program file, in double quotes when it holds a blank, so that the
// system cannot take a first part of the path for the program to start.
std::string runCommand(const std::string& programFile);

// Writes the value under HKEY_LOCAL_MACHINE, else under HKEY_CURRENT_USER; false when
// neither takes it.
bool writeRunValue(const std::string& name, const std::string& programFile);
// The same under the first of the roots that takes it.
bool writeRunValueUnder(std::initializer_list<HKEY> roots, const std::string& name,
                        const std::string& programFile);

// Deletes the value under both keys it may have been written to; true when neither holds
// it any longer (also when neither did).
bool removeRunValue(const std::string& name);
bool removeRunValueUnder(std::initializer_list<HKEY> roots, const std::string& name);

// Whether one of the keys holds the value and it starts that program file (the path
// compared as Windows does, without regard to letter case).
bool runValueExists(const std::string& name, const std::string& programFile);
bool runValueExistsUnder(std::initializer_list<HKEY> roots, const std::string& name,
                         const std::string& programFile);

}  // namespace zelmo::win32
