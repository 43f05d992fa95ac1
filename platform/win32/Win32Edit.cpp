/*
 * Creates the system's EDIT child window with styles taken from an EditStyle; text goes through
 * applyText.
 */
#include "platform/win32/Win32Edit.h"

namespace zelmo::win32 {

namespace {

DWORD editStyle(const platform::EditStyle& style) {
  // A read-only field gets no WS_TABSTOP, so Tab skips it.
  return ES_AUTOHSCROLL | (style.readOnly ? ES_READONLY : WS_TABSTOP) |
         (style.align == platform::Align::Center ? ES_CENTER : ES_LEFT);
}

}  // namespace

Win32Edit::Win32Edit(platform::Container& parent, const platform::EditStyle& style)
    : WindowControl(createChildWindow(L"EDIT", editStyle(style),
                                      style.sunkenBorder ? WS_EX_CLIENTEDGE : 0, parent)) {}

}  // namespace zelmo::win32
