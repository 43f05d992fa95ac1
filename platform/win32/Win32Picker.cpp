#include "platform/win32/Win32Picker.h"

namespace zelmo::win32 {

namespace {

DWORD pickerStyle(platform::PickerField kind) {
  return WS_TABSTOP |
         (kind == platform::PickerField::Date ? DTS_SHORTDATECENTURYFORMAT : DTS_TIMEFORMAT);
}

}  // namespace

Win32Picker::Win32Picker(platform::Container& parent, platform::PickerField kind)
    : WindowControl(createChildWindow(L"SysDateTimePick32", pickerStyle(kind), 0, parent)),
      kind_(kind) {
  GetLocalTime(&created_);
  // The picker shows whole seconds and so holds them: a moment set in it is that second
  // itself, and the alarm rings on the tick of that second, not on the next.
  created_.wMilliseconds = 0;
  SendMessageW(window(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&created_));
}

LocalTime Win32Picker::value() const {
  SYSTEMTIME shown = created_;
  if (SendMessageW(window(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown)) != GDT_VALID)
    shown = created_;
  const SYSTEMTIME& date = kind_ == platform::PickerField::Date ? shown : created_;
  const SYSTEMTIME& time = kind_ == platform::PickerField::Time ? shown : created_;
  return LocalTime{date.wYear,   date.wMonth,  date.wDay,         time.wHour,
                   time.wMinute, time.wSecond, time.wMilliseconds};
}

}  // namespace zelmo::win32
