#pragma once
// The publisher: its name is the link button's caption and the error boxes' title.

namespace zelmo {

inline constexpr const char* kPublisherName = "Dudazo-Zazoz";

}  // namespace zelmo
