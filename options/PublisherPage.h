#pragma once
// The publisher's web page, opened by the link button.

namespace zelmo {

inline constexpr const char* kPublisherPage = "https://www.dudazo-zazoz.example/";

}  // namespace zelmo
