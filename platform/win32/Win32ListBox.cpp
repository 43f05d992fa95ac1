/*
 * Keeps items and selection in the system's LISTBOX window itself, so each query is a message to
 * it. Text becomes UTF-16 on the way in and is converted back on the way out.
 */
#include "platform/win32/Win32ListBox.h"

#include "platform/win32/WideText.h"

namespace zelmo::win32 {

Win32ListBox::Win32ListBox(platform::Container& parent)
    : WindowControl(createChildWindow(L"LISTBOX",
                                      LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                                      WS_EX_CLIENTEDGE, parent)) {}

void Win32ListBox::addItem(const std::string& text) {
  SendMessageW(window(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(text).c_str()));
}

// An index outside the list clears the selection; the list scrolls to a selected item.
void Win32ListBox::select(int index) {
  // With three items, 0 to 2 select, while 3 or -1 clears.
  const bool inside = index >= 0 && index < count();
  SendMessageW(window(), LB_SETCURSEL, inside ? index : -1, 0);
}

int Win32ListBox::selected() const {
  const LRESULT index = SendMessageW(window(), LB_GETCURSEL, 0, 0);
  return index == LB_ERR ? -1 : static_cast<int>(index);
}

int Win32ListBox::count() const {
  const LRESULT n = SendMessageW(window(), LB_GETCOUNT, 0, 0);
  return n == LB_ERR ? 0 : static_cast<int>(n);
}

std::string Win32ListBox::itemText(int index) const {
  const LRESULT length = SendMessageW(window(), LB_GETTEXTLEN, WPARAM(index), 0);
  // An empty item and a bad index both give an empty text.
  if (length == LB_ERR || length <= 0) return {};
  // The reported length leaves out the terminating null that LB_GETTEXT writes, and may exceed the
  // real one, hence the later resize to the count copied.
  std::wstring text(size_t(length) + 1, L'\0');
  const LRESULT got = SendMessageW(window(), LB_GETTEXT, WPARAM(index), LPARAM(text.data()));
  if (got == LB_ERR) return {};
  text.resize(size_t(got));
  return fromWide(text);
}

void Win32ListBox::onCommand(WORD code) {
  if (code != LBN_SELCHANGE || !onUserChoice_) return;
  const int index = selected();
  // The handler never receives -1.
  if (index >= 0) onUserChoice_(index);
}

}  // namespace zelmo::win32
