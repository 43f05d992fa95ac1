#pragma once
// Whether the user's session bus answers at all, asked before anything else uses it. A bus
// that accepts connections but never answers them (a stuck or paused bus daemon) would keep
// every D-Bus user waiting for ever, the toolkit included, and so the window from appearing;
// the program must find that out within a short deadline and keep off such a bus.

#include <string>
#include <string_view>

namespace zelmo::posix {

enum class BusAnswer {
  Answers,    // it said something (or hung up) within the deadline
  Silent,     // it took the connection and said nothing
  NotThere,   // no bus there to connect to: a D-Bus user fails at once by itself
  Unchecked,  // an address of a kind not probed here (not a Unix socket)
};

// Connects to the first Unix socket of a D-Bus address that accepts ("unix:path=..." or
// "unix:abstract=...", entries separated by ";") and starts the authentication; waits at most
// deadlineMs for any answer.
BusAnswer probeBus(std::string_view address, int deadlineMs);

// The session bus address a D-Bus user would take: $DBUS_SESSION_BUS_ADDRESS, else the socket
// "bus" in $XDG_RUNTIME_DIR; empty when there is none, or when the address would have a bus
// started for the occasion ("autolaunch:").
std::string sessionBusAddress();

// An address that every D-Bus user fails to connect to at once: for this run the session
// bus is none.
inline constexpr const char* kNoBusAddress = "unix:path=/nonexistent/zelmo-session-bus-is-mute";

// Before the toolkit starts: a session bus that is silent for deadlineMs is replaced in this
// process's environment (and so its children's) by kNoBusAddress, and one line on stderr says
// so. True when the bus was found mute.
bool keepOffAMuteSessionBus(int deadlineMs);

}  // namespace zelmo::posix
