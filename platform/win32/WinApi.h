#pragma once
// The Windows headers as the backend uses them, in the order they need: only the W functions
// are called, and the min and max macros are kept out of the standard library's way.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

// clang-format off: these need windows.h first
#include <commctrl.h>
#include <mmsystem.h>
#include <shellapi.h>
// clang-format on
