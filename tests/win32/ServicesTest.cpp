// The Win32 services on the real system: texts across code page 1251, files replaced
// atomically, the Run value, the program's own path, fonts, timers and second timers.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/TimeLine.h"
#include "platform/win32/FontCache.h"
#include "platform/win32/RunKey.h"
#include "platform/win32/SettingsPlaces.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32Desktop.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32Timers.h"
#include "platform/win32/WinApi.h"
#include "tests/win32/ProgramPathProbe.h"

namespace zelmo::win32 {
namespace {

namespace fs = std::filesystem;

TEST(WideText, EveryByteOfTheCodePageComesBackUnchanged) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  bool lossless = false;
  EXPECT_EQ(fromWide(toWide(all), &lossless), all);
  EXPECT_TRUE(lossless);
  EXPECT_EQ(toWide("Ёё"), L"\u0401\u0451");
  // A character without a Windows-1251 form: a defined "?", reported.
  EXPECT_EQ(fromWide(L"a\u4E2Db", &lossless), "a?b");
  EXPECT_FALSE(lossless);
}

// A fresh directory whose path holds a blank and Cyrillic letters, removed at the end.
class TempDirectory {
 public:
  TempDirectory() {
    path_ = fs::temp_directory_path() /
            fs::path(L"zelmo " + std::to_wstring(GetCurrentProcessId()) + L" Будильник");
    fs::create_directories(path_);
  }
  ~TempDirectory() {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored))
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  // The path as the program's texts name it.
  std::string operator/(const std::wstring& name) const {
    return fromWide((path_ / name).wstring());
  }

 private:
  fs::path path_;
};

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Win32Files, ReplacesAWholeFileAndReadsItBack) {
  TempDirectory dir;
  Win32Files files;
  const std::string settings = dir / L"zelmo.ft";
  EXPECT_FALSE(files.readWhole(settings)) << "missing";
  ASSERT_TRUE(files.replaceWhole(settings, "[save]\r\n\xEC\xE5=1\r\n"));
  EXPECT_EQ(files.readWhole(settings), "[save]\r\n\xEC\xE5=1\r\n");
  ASSERT_TRUE(files.replaceWhole(settings, ""));
  EXPECT_EQ(files.readWhole(settings), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1) << "no file left aside";
}

TEST(Win32Files, AFailedReplacementLeavesTheOldFileWholeAndNoneAside) {
  TempDirectory dir;
  const std::string settings = dir / L"zelmo.ft";
  ASSERT_TRUE(Win32Files().replaceWhole(settings, "old"));
  std::wstring aside;
  Win32Files failing([&](const std::wstring& temporary, const std::wstring&) {
    aside = temporary;
    return false;
  });
  EXPECT_FALSE(failing.replaceWhole(settings, "new"));
  EXPECT_EQ(contentOf(dir.path() / L"zelmo.ft"), "old");
  EXPECT_FALSE(aside.empty());
  EXPECT_FALSE(fs::exists(aside)) << "the file written aside is removed";
}

TEST(Win32Files, ReadOnlyFilesAndDirectoriesAreLeftAlone) {
  TempDirectory dir;
  Win32Files files;
  const std::string locked = dir / L"Speaker.txt";
  ASSERT_TRUE(files.replaceWhole(locked, "1 a=C,100"));
  SetFileAttributesW(toWide(locked).c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(files.replaceWhole(locked, "changed"));
  EXPECT_EQ(files.readWhole(locked), "1 a=C,100");

  fs::create_directory(dir.path() / L"zelmo.ft");
  EXPECT_FALSE(files.readWhole(dir / L"zelmo.ft"));
  EXPECT_FALSE(files.replaceWhole(dir / L"zelmo.ft", "x"));
  EXPECT_FALSE(files.readWhole(""));
  EXPECT_FALSE(files.replaceWhole("", "x"));
}

// The clock's offset is the local clock's lead on UTC now, and follows the zone's summer
// time over the year where it has one.
TEST(Win32Clock, TheOffsetFollowsTheZonesRules) {
  const Win32Clock clock;
  SYSTEMTIME local{}, utc{};
  GetLocalTime(&local);
  GetSystemTime(&utc);
  const auto minutesOf = [](const SYSTEMTIME& t) {
    return localMs({t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute}) / 60000;
  };
  EXPECT_EQ(clock.utcOffsetAt(clock.instantNow()) / 60000, minutesOf(local) - minutesOf(utc));
  TIME_ZONE_INFORMATION zone{};
  const DWORD kind = GetTimeZoneInformation(&zone);
  const int64_t january = clock.utcOffsetAt(localMs({2024, 1, 15, 12})) / 60000;
  const int64_t july = clock.utcOffsetAt(localMs({2024, 7, 15, 12})) / 60000;
  if (kind == TIME_ZONE_ID_UNKNOWN || zone.StandardDate.wMonth == 0) {
    EXPECT_EQ(january, july) << "no summer time";
  } else {
    EXPECT_EQ(std::abs(january - july), std::abs(zone.DaylightBias - zone.StandardBias));
  }
}

// A file that is there but not read is told from a missing one, and each failure of a save
// says why in the system's words; the settings say it once, naming the place.
TEST(Win32Files, ReadsAndSavesThatFailSayWhy) {
  TempDirectory dir;
  Win32Files files;
  using Found = platform::FileRead::Found;
  EXPECT_EQ(files.read(dir / L"missing.ft").found, Found::Nothing);
  EXPECT_EQ(files.read(dir / L"missing\\zelmo.ft").found, Found::Nothing) << "a missing folder";
  fs::create_directory(dir.path() / L"zelmo.ft");
  const platform::FileRead directory = files.read(dir / L"zelmo.ft");
  EXPECT_EQ(directory.found, Found::NotRead);
  EXPECT_EQ(directory.why, "it is a directory");
  EXPECT_EQ(files.replaceWhole(dir / L"zelmo.ft", "x").why, "it is a directory");
  const std::string locked = dir / L"locked.ft";
  ASSERT_TRUE(files.replaceWhole(locked, "old"));
  SetFileAttributesW(toWide(locked).c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(files.replaceWhole(locked, "new").why, "it is read-only");
  const platform::FileWrite intoNowhere = files.replaceWhole(dir / L"missing\\zelmo.ft", "x");
  EXPECT_FALSE(intoNowhere);
  EXPECT_FALSE(intoNowhere.why.empty());
  EXPECT_EQ(intoNowhere.why.find('\n'), std::string::npos) << "one line: " << intoNowhere.why;

  ::testing::internal::CaptureStderr();
  sayNotSaved(dir / L"zelmo.ft", directory.why);
  sayNotSaved(dir / L"other.ft", "again");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "zelmo: the settings of this run are not saved: " + (dir / L"zelmo.ft") +
                ": it is a directory\n");
}

TEST(Win32Files, TemporaryFilesOfKilledSavesGoAtTheNextSave) {
  TempDirectory dir;
  const std::string settings = dir / L"zelmo.ft";
  // Left by processes long gone, by this one (saving now, in another thread), and files
  // that only look alike.
  const std::wstring own = L"zelmo.ft." + std::to_wstring(GetCurrentProcessId()) + L".9.tmp";
  for (const std::wstring& name :
       {std::wstring(L"zelmo.ft.99991.0.tmp"), std::wstring(L"zelmo.ft.99993.12.tmp"), own,
        std::wstring(L"zelmo.ft.backup.tmp"), std::wstring(L"other.ft.99991.0.tmp")})
    std::ofstream(dir.path() / name) << "x";
  ASSERT_TRUE(Win32Files().replaceWhole(settings, "[save]\r\n"));
  std::set<std::wstring> left;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    left.insert(entry.path().filename().wstring());
  EXPECT_EQ(left, (std::set<std::wstring>{L"zelmo.ft", own, L"zelmo.ft.backup.tmp",
                                          L"other.ft.99991.0.tmp"}));
}

TEST(Win32Files, AFileAboveTheSizeLimitIsRefused) {
  TempDirectory dir;
  const fs::path large = dir.path() / L"Speaker.txt";
  std::ofstream(large) << "";
  fs::resize_file(large, platform::Files::kMaxFileBytes + 1);
  EXPECT_FALSE(Win32Files().readWhole(dir / L"Speaker.txt"));
  fs::resize_file(large, 100);
  EXPECT_EQ(Win32Files().readWhole(dir / L"Speaker.txt"), std::string(100, '\0'));
}

// %APPDATA% of the test's own, put back at the end.
class ApplicationData {
 public:
  explicit ApplicationData(const fs::path& place) {
    wchar_t value[1024];
    const DWORD n = GetEnvironmentVariableW(L"APPDATA", value, 1024);
    if (n > 0 && n < 1024) saved_ = value;
    SetEnvironmentVariableW(L"APPDATA", place.wstring().c_str());
  }
  ~ApplicationData() {
    SetEnvironmentVariableW(L"APPDATA", saved_.empty() ? nullptr : saved_.c_str());
  }

 private:
  std::wstring saved_;
};

TEST(SettingsPlaces, BesideTheProgramWhileItsFolderTakesFilesElseInApplicationData) {
  TempDirectory dir;
  fs::create_directories(dir.path() / L"program");
  ApplicationData appData(dir.path() / L"roaming");
  const std::string program = dir / L"program\\";
  for (bool forSaving : {false, true}) EXPECT_EQ(settingsDirectory(program, forSaving), program);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / L"program"), {}), 0)
      << "the trial leaves no file";

  // A folder where no file can be made (here: one that is not there).
  const std::string refusing = dir / L"gone\\";
  const std::string userPlace = dir / L"roaming\\Zelmo\\";
  fs::create_directories(dir.path() / L"roaming");
  EXPECT_EQ(settingsDirectory(refusing, false), userPlace);
  EXPECT_FALSE(fs::exists(dir.path() / L"roaming\\Zelmo")) << "looking makes none";
  EXPECT_EQ(settingsFile(refusing, "zelmo.ft", true), userPlace + "zelmo.ft");
  EXPECT_TRUE(fs::is_directory(dir.path() / L"roaming\\Zelmo")) << "made for saving";
  EXPECT_EQ(settingsFile(refusing, "zelmo.ft", false), userPlace + "zelmo.ft");
}

// A key of the test's own under the user's Software key, removed at the end.
class ScratchKey {
 public:
  explicit ScratchKey(std::wstring path) : path_(std::move(path)) {
    RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                    nullptr);
  }
  ~ScratchKey() {
    RegCloseKey(key_);
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
  }
  HKEY get() const { return key_; }

 private:
  std::wstring path_;
  HKEY key_ = nullptr;
};

// A root under which every write fails, as HKEY_LOCAL_MACHINE does for a standard user:
// a key handle that has been closed.
HKEY refusingRoot() {
  HKEY key = nullptr;
  RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, &key);
  RegCloseKey(key);
  return key;
}

std::wstring runValue(HKEY root) {
  wchar_t data[512] = {};
  DWORD size = sizeof data;
  if (RegGetValueW(root, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", L"Zelmob.exe",
                   RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS)
    return L"(none)";
  return data;
}

TEST(RunKey, APathWithABlankIsQuoted) {
  struct Case {
    const char* programFile;
    const char* command;
  } cases[] = {
      {"C:\\Alarm\\Zelmo.exe", "C:\\Alarm\\Zelmo.exe"},
      {"C:\\Program Files\\Zelmo\\Zelmo.exe", "\"C:\\Program Files\\Zelmo\\Zelmo.exe\""},
      {"D:\\Будильник утро\\Zelmo.exe", "\"D:\\Будильник утро\\Zelmo.exe\""},
  };
  for (const Case& c : cases) EXPECT_EQ(runCommand(c.programFile), c.command) << c.programFile;
}

TEST(RunKey, TheValueIsWrittenUnderTheMachinesRunKey) {
  ASSERT_TRUE(writeRunValue("Zelmob.exe", "C:\\Program Files\\Будильник\\Zelmo.exe"));
  EXPECT_EQ(runValue(HKEY_LOCAL_MACHINE), toWide("\"C:\\Program Files\\Будильник\\Zelmo.exe\""));
  // Written again, the same value is replaced, not added to.
  ASSERT_TRUE(writeRunValue("Zelmob.exe", "C:\\Alarm\\Zelmo.exe"));
  EXPECT_EQ(runValue(HKEY_LOCAL_MACHINE), L"C:\\Alarm\\Zelmo.exe");
}

TEST(RunKey, WhereTheMachinesKeyRefusesTheUsersKeyTakesTheValue) {
  const ScratchKey user(L"Software\\ZelmoTestUser");
  ASSERT_TRUE(writeRunValueUnder({refusingRoot(), user.get()}, "Zelmob.exe",
                                 "C:\\Program Files\\Zelmo\\Zelmo.exe"));
  EXPECT_EQ(runValue(user.get()), L"\"C:\\Program Files\\Zelmo\\Zelmo.exe\"");
  EXPECT_FALSE(writeRunValueUnder({refusingRoot()}, "Zelmob.exe", "C:\\Alarm\\Zelmo.exe"))
      << "reported when no root takes it";
}

// Clearing the box: the value goes from both keys it may have been written to.
TEST(RunKey, RemovedFromEveryKeyAndFoundOnlyForThisProgram) {
  const ScratchKey machine(L"Software\\ZelmoTestMachine");
  const ScratchKey user(L"Software\\ZelmoTestUser");
  const char* program = "C:\\Program Files\\Будильник\\Zelmo.exe";
  EXPECT_FALSE(runValueExistsUnder({machine.get(), user.get()}, "Zelmob.exe", program));
  EXPECT_TRUE(removeRunValueUnder({machine.get(), user.get()}, "Zelmob.exe")) << "none there";

  ASSERT_TRUE(writeRunValueUnder({user.get()}, "Zelmob.exe", program));
  ASSERT_TRUE(writeRunValueUnder({machine.get()}, "Zelmob.exe", program));
  EXPECT_TRUE(runValueExistsUnder({machine.get(), user.get()}, "Zelmob.exe", program));
  // Windows compares paths without regard to letter case; another copy is not this one.
  EXPECT_TRUE(
      runValueExistsUnder({user.get()}, "Zelmob.exe", "c:\\program files\\Будильник\\ZELMO.EXE"));
  EXPECT_FALSE(runValueExistsUnder({user.get()}, "Zelmob.exe", "C:\\Alarm\\Zelmo.exe"));
  EXPECT_FALSE(runValueExistsUnder({user.get()}, "Other.exe", program));

  EXPECT_TRUE(removeRunValueUnder({machine.get(), user.get()}, "Zelmob.exe"));
  EXPECT_EQ(runValue(machine.get()), L"(none)");
  EXPECT_EQ(runValue(user.get()), L"(none)");
  EXPECT_FALSE(runValueExistsUnder({machine.get(), user.get()}, "Zelmob.exe", program));
}

// The desktop names the program file that runs, whatever it is called; a value naming
// another file beside it, such as the program's usual name, is not this program's.
TEST(RunKey, TheDesktopNamesTheRunningProgramFile) {
  constexpr const char* kName = "ZelmobTest.exe";
  const std::string running = programFilePath();
  ASSERT_NE(running.find("zelmo_win32_tests"), std::string::npos) << running;
  Win32Desktop desktop;
  ASSERT_TRUE(desktop.writeRunEntry(kName, "."));
  const std::wstring valueName = toWide(kName);
  wchar_t data[1024] = {};
  DWORD size = sizeof data;
  ASSERT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
                         valueName.c_str(), RRF_RT_REG_SZ, nullptr, data, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(std::wstring(data), toWide(runCommand(running)));
  EXPECT_TRUE(desktop.runEntryExists(kName, "."));

  const std::string beside = running.substr(0, running.find_last_of('\\') + 1) + "Zelmo.exe";
  ASSERT_TRUE(writeRunValue(kName, beside));
  EXPECT_FALSE(desktop.runEntryExists(kName, "."));
  EXPECT_TRUE(desktop.removeRunEntry(kName));
  EXPECT_FALSE(runValueExists(kName, beside));
}

TEST(RunKey, TheSystemsRunKeysTakeTheValueAway) {
  ASSERT_TRUE(writeRunValue("Zelmob.exe", "C:\\Alarm\\Zelmo.exe"));
  EXPECT_TRUE(runValueExists("Zelmob.exe", "C:\\Alarm\\Zelmo.exe"));
  EXPECT_TRUE(removeRunValue("Zelmob.exe"));
  EXPECT_EQ(runValue(HKEY_LOCAL_MACHINE), L"(none)");
  EXPECT_EQ(runValue(HKEY_CURRENT_USER), L"(none)");
  EXPECT_FALSE(runValueExists("Zelmob.exe", "C:\\Alarm\\Zelmo.exe"));
}

// A copy of that test program, started from a directory with a blank and Cyrillic letters,
// names itself.
TEST(ProgramPath, NamesTheRunningProgramFileWithBlanksAndCyrillicLetters) {
  TempDirectory dir;
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const fs::path copy = dir.path() / L"Zelmo.exe";
  fs::copy_file(self, copy);
  const fs::path answer = dir.path() / L"answer.txt";
  std::wstring command =
      L"\"" + copy.wstring() + L"\" " + kProgramPathProbe + L" \"" + answer.wstring() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process));
  WaitForSingleObject(process.hProcess, 60000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_EQ(contentOf(answer), fromWide(copy.wstring()));
}

// The classic face is drawn in an outline face with a bold of its own (Arial, or what wine
// gives for it), at the character height of the monitor's resolution: an outline's height
// may round to the next pixel.
TEST(Fonts, TheClassicFaceInAnOutlineFaceAtTheHeightOfTheMonitorsResolution) {
  HDC dc = CreateCompatibleDC(nullptr);
  struct Case {
    int points;
    bool bold;
    UINT dpi;
  } cases[] = {{8, false, 96},  {8, true, 96},   {24, true, 96}, {6, false, 96},
               {6, false, 192}, {24, true, 192}, {8, true, 144}};
  for (const Case& c : cases) {
    platform::Font font;
    font.points = c.points;
    font.bold = c.bold;
    SelectObject(dc, fontFor(font, c.dpi));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const std::string what = std::to_string(c.points) + " pt at " + std::to_string(c.dpi) + " dpi";
    EXPECT_NEAR(metrics.tmHeight - metrics.tmInternalLeading,
                platform::characterHeight(c.points, static_cast<int>(c.dpi)), 1)
        << what;
    EXPECT_TRUE(metrics.tmPitchAndFamily & TMPF_TRUETYPE) << what;
    EXPECT_EQ(metrics.tmWeight >= FW_BOLD, c.bold) << what;
    EXPECT_EQ(fontFor(font, c.dpi), fontFor(font, c.dpi)) << "made once";
  }
  DeleteDC(dc);
}

void pumpUntil(const std::function<bool()>& done) {
  MSG message{};
  const ULONGLONG bound = GetTickCount64() + 20000;  // a hung test, not a timing
  while (!done() && GetTickCount64() < bound && GetMessageW(&message, nullptr, 0, 0) > 0)
    DispatchMessageW(&message);
}

// The local time as a count of ms, from GetLocalTime, for comparing with the wake's reading.
int64_t wallMsNow() {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  FILETIME count{};
  SystemTimeToFileTime(&local, &count);
  return ((int64_t{count.dwHighDateTime} << 32) | count.dwLowDateTime) / 10000;
}

TEST(Win32SecondWake, ReadsTheLocalTime) {
  const int64_t before = wallMsNow();
  const platform::ClockReading now = Win32SecondWake::systemClock();
  const int64_t after = wallMsNow();
  EXPECT_LE(before, now.wallMs);
  EXPECT_LE(now.wallMs, after);
}

// The wall clock of the second timer tests: the system's tick count, shifted as the test
// says, so the test puts it just before a boundary and steps it while a wake waits.
class ShiftedClock {
 public:
  platform::ClockReading read() const {
    const auto steady = static_cast<int64_t>(GetTickCount64());
    return {steady + shiftMs_, steady};
  }
  Win32SecondWake::ReadClock reader() const {
    return [this] { return read(); };
  }
  // Puts the wall clock at msIntoSecond of a second; returns that second's number.
  int64_t placeAt(int64_t msIntoSecond) {
    shiftMs_ = kSomeDay - read().steadyMs + msIntoSecond;
    return platform::SecondBeat::secondOf(read().wallMs);
  }
  void step(int64_t ms) { shiftMs_ += ms; }

 private:
  static constexpr int64_t kSomeDay = int64_t{13'000'000'000} * 1000;  // a whole second
  int64_t shiftMs_ = 0;
};

// The messages dispatched so far, to tell which ticks came in one.
int dispatched = 0;

void pumpCountingUntil(const std::function<bool()>& done) {
  pumpUntil([&] {
    ++dispatched;
    return done();
  });
}

TEST(Win32SecondTimers, TimersOfOneBoundaryTickInOneMessage) {
  ShiftedClock clock;
  Win32Timers timers(clock.reader());
  std::vector<int> display;
  std::vector<int> countdown;
  auto first = timers.createSecondTimer(platform::FirstTick::NextSecond,
                                        [&] { display.push_back(dispatched); });
  auto second = timers.createSecondTimer(platform::FirstTick::NextSecond,
                                         [&] { countdown.push_back(dispatched); });
  clock.placeAt(970);
  first->start();
  second->start();
  pumpCountingUntil([&] { return display.size() >= 2 && countdown.size() >= 2; });
  ASSERT_EQ(display.size(), 2u);
  EXPECT_EQ(display, countdown);
  // The other timer's next tick is the mark that the queue has been through.
  first->stop();
  pumpUntil([&] { return countdown.size() >= 3; });
  EXPECT_EQ(display.size(), 2u) << "no tick after stop";
  second->stop();
}

// Stepped back while the wake waits, the wake finds the second already shown and waits for
// its end; stepped forward, it ticks at once in the new second and re-aligns.
TEST(Win32SecondTimers, AStepOfTheClockMovesTheNextTickToItsBoundary) {
  for (const int64_t step : {-500, 400}) {
    ShiftedClock clock;
    Win32Timers timers(clock.reader());
    std::vector<int64_t> at;
    auto timer = timers.createSecondTimer(platform::FirstTick::NextSecond,
                                          [&] { at.push_back(clock.read().wallMs); });
    const int64_t second = clock.placeAt(970);
    timer->start();
    clock.step(step);
    pumpUntil([&] { return at.size() >= 2; });
    ASSERT_EQ(at.size(), 2u) << step;
    EXPECT_EQ(platform::SecondBeat::secondOf(at[0]), second + 1) << step;
    EXPECT_EQ(platform::SecondBeat::secondOf(at[1]), second + 2) << step;
    EXPECT_LT(at[1] % 1000, 300) << "on the boundary, not a period after a late tick";
  }
}

// Left repeating once its wakes come on time, the timer still ticks once in every second,
// none skipped and none twice, each on its boundary.
TEST(Win32SecondTimers, AKeptTimerTicksOnceEverySecond) {
  ShiftedClock clock;
  Win32Timers timers(clock.reader());
  std::vector<int64_t> at;
  auto timer = timers.createSecondTimer(platform::FirstTick::NextSecond,
                                        [&] { at.push_back(clock.read().wallMs); });
  const int64_t second = clock.placeAt(600);
  timer->start();
  pumpUntil([&] { return at.size() >= 4; });
  timer->stop();
  ASSERT_EQ(at.size(), 4u);
  for (size_t i = 0; i < at.size(); ++i) {
    EXPECT_EQ(platform::SecondBeat::secondOf(at[i]), second + 1 + int64_t(i)) << i;
    EXPECT_LT(at[i] % 1000, 300) << i;
  }
}

TEST(Win32SecondTimers, AboutASecondSkipsABoundaryTooClose) {
  ShiftedClock clock;
  Win32Timers timers(clock.reader());
  std::vector<int64_t> at;
  auto alarm = timers.createSecondTimer(platform::FirstTick::AboutASecond,
                                        [&] { at.push_back(clock.read().wallMs); });
  const int64_t second = clock.placeAt(970);
  alarm->start();
  alarm->start();  // running: nothing changes
  pumpUntil([&] { return !at.empty(); });
  ASSERT_EQ(at.size(), 1u);
  EXPECT_EQ(platform::SecondBeat::secondOf(at[0]), second + 2);
}

}  // namespace
}  // namespace zelmo::win32
