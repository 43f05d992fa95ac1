#pragma once
// Whether a message bus answers at all, asked without the toolkit: a bus that takes the
// connection and never answers would hold the toolkit's own bus thread, and with it every
// bus call of the program, for ever. The question is the bus's first step, its
// authentication, on a socket of its own, waited for at most a bound.

#include <string>

namespace zelmo::posix {

// address: a D-Bus address ("unix:path=...", "unix:abstract=...", several separated by
// ';'). True when a unix socket among them answers the authentication inside timeoutMs,
// or when the address names no unix socket (another transport is not asked, but taken).
bool busAnswers(const std::string& address, int timeoutMs);

}  // namespace zelmo::posix
