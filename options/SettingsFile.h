#pragma once
// The settings file beside the program and the two options it keeps from one run to the
// next: the chosen melody and whether the window stays above all others.

namespace zelmo {

inline constexpr const char* kSettingsSection = "save";
inline constexpr const char* kSettingsFileName = "zelmo.ft";
inline constexpr const char* kMelodyVariable = "мелодия";
inline constexpr const char* kOnTopVariable = "поверх всех окон";
// One "name=default" line per option, in the order they are loaded and saved.
inline constexpr const char* kSettingsEntries = "мелодия=4\r\nповерх всех окон=1";

}  // namespace zelmo
