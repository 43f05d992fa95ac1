#pragma once
// The system services the program calls: the clock, timers, files, and the desktop.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LocalTime.h"

namespace zelmo::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // The local date and time.
  virtual LocalTime now() const = 0;
  // The present instant: milliseconds since 1970-01-01 00:00 UTC.
  virtual int64_t instantNow() const = 0;
  // The offset of local time from UTC, in milliseconds, in force at an instant by the rules
  // of the time zone, summer time included.
  virtual int64_t utcOffsetAt(int64_t instant) const = 0;
};

class Timer {
 public:
  virtual ~Timer() = default;
  // Starting a running timer changes nothing: the next tick is not moved.
  virtual void start() = 0;
  virtual void stop() = 0;
};

// When the first tick of a second timer comes after start() from stopped.
enum class FirstTick {
  NextSecond,   // at the next second boundary: a clock shows the new second at once
  AboutASecond  // at the first boundary at least half a second ahead: 0.5 to 1.5 s later
};

class Timers {
 public:
  virtual ~Timers() = default;
  // Ticks on the window thread a few milliseconds after each second boundary of the local
  // clock, re-aligned from the clock at every tick: after a step of the clock or a suspend
  // the next tick shows the second just begun, and missed seconds are not made up for. All
  // second timers due at a boundary tick in the same pass of the event loop, in the order
  // they were made. Created stopped; start() while running changes nothing.
  virtual std::unique_ptr<Timer> createSecondTimer(FirstTick first,
                                                   std::function<void()> onTick) = 0;
};

// What a read of a file found: the whole file, no file of that name, or one that is there
// but was not read (too large, unreadable, no regular file), with the reason.
struct FileRead {
  enum class Found { Whole, Nothing, NotRead };
  Found found = Found::Nothing;
  std::string bytes;  // the whole file
  std::string why;    // why a file that is there was not read, in words for the user
};

// What became of a replacement: done, or why not, in the system's words.
struct FileWrite {
  bool done = false;
  std::string why;
  explicit operator bool() const { return done; }
};

class Files {
 public:
  // The largest file read: a melody base or settings file is a few kilobytes, and 16 MB
  // hold hundreds of thousands of melodies. A larger one is no such file.
  static constexpr size_t kMaxFileBytes = 16u << 20;

  virtual ~Files() = default;
  // The whole file, or none when it is missing, unreadable or a directory. A file larger
  // than kMaxFileBytes, or one there is no memory for, is none as well, said in one line on
  // the standard error output.
  virtual std::optional<std::string> readWhole(const std::string& path) const = 0;
  // The same read, telling a missing file from one that was not read, and saying nothing.
  virtual FileRead read(const std::string& path) const = 0;
  // Replaces the file so that a failure at any moment leaves the old one whole.
  virtual FileWrite replaceWhole(const std::string& path, const std::string& bytes) = 0;
};

class Desktop {
 public:
  virtual ~Desktop() = default;
  // The full path of the running program file.
  virtual std::string programPath() const = 0;
  // Empty where a window's setTopmost and a window's position are honoured. On a desktop that keeps
  // the stacking and the places of windows to itself (a Wayland session), the note for the
  // user that says so and names the desktop's own way (its window menu), as Windows-1251
  // text.
  virtual std::string stackingNote() const = 0;
  // The shell's "open" on a target, never waiting for what it starts.
  virtual void open(const std::string& target) = 0;
  // Makes this program start with the user's session, in startDirectory: one entry under the
  // given name, replaced on every call. The desktop names the program itself, by the file
  // that runs. startDirectory is a directory (its trailing separator optional), "." for the
  // current directory of this run, or empty for the program's own directory; a desktop whose
  // entries carry no directory starts the program where it starts programs. False when the
  // entry cannot be written, also when it could not name the program or the directory by
  // an absolute path.
  virtual bool writeRunEntry(const std::string& name, const std::string& startDirectory) = 0;
  // Takes the entry of that name away from every place writeRunEntry may have written it,
  // so that the session no longer starts the program. True when none is left (also when
  // there was none); false when one is there and cannot be removed.
  virtual bool removeRunEntry(const std::string& name) = 0;
  // Whether an entry of that name, active, starts this very program file with the session,
  // as writeRunEntry with that start directory writes it.
  virtual bool runEntryExists(const std::string& name, const std::string& startDirectory) const = 0;
  // One line for the user on the standard error output: Windows-1251 text, without its end.
  virtual void sayLine(const std::string& line) = 0;

  // Where an installed copy of the program keeps the data it ships, each directory ending in
  // a separator, the most preferred first. Where programs live in folders of their own
  // (Windows) there is none: the data lies in the current directory or beside the program.
  virtual std::vector<std::string> sharedDataDirectories() const { return {}; }
  // The directory, ending in a separator, that holds the settings file of the program in
  // programDirectory. Where programs live in folders of their own, that folder; a desktop
  // that installs programs where users may not write gives a directory of the user's own
  // instead, made first when it is wanted for saving.
  virtual std::string settingsDirectory(const std::string& programDirectory, bool /*forSaving*/) {
    return programDirectory;
  }
  // The settings file of that name: in settingsDirectory, except that for reading a desktop
  // may take the file beside the program while its own place has none yet (a portable copy on
  // a medium that cannot be written keeps its choice, and the first save moves it). A
  // desktop tells the user once when the file cannot be saved anywhere.
  virtual std::string settingsFile(const std::string& programDirectory, const std::string& fileName,
                                   bool forSaving) {
    return settingsDirectory(programDirectory, forSaving) + fileName;
  }
  // Tells the user that the settings of this run are not saved: the place, and why. Said
  // once a run, on the standard error output; a word already said about the settings'
  // place (settingsFile) is that once.
  virtual void sayNotSaved(const std::string& place, const std::string& why) = 0;
};

}  // namespace zelmo::platform
