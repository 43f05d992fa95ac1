#pragma once
// The publisher: its name is the link button's caption and the error boxes' title; the link
// button opens its web page.

namespace zelmo {

inline constexpr const char* kPublisherName = "Dudazo-Zazoz";
inline constexpr const char* kPublisherPage = "https://www.dudazo-zazoz.example/";

}  // namespace zelmo
