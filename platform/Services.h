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
  virtual LocalTime now() const = 0;
};

class Timer {
 public:
  virtual ~Timer() = default;
  // Starting a running timer keeps its period: the next tick is not moved.
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual bool isRunning() const = 0;
};

// When the first tick of a second timer comes after start() from stopped.
enum class FirstTick {
  NextSecond,   // at the next second boundary: a clock shows the new second at once
  AboutASecond  // at the first boundary at least half a second ahead: 0.5 to 1.5 s later
};

class Timers {
 public:
  virtual ~Timers() = default;
  // Periodic ticks delivered on the window thread; created stopped.
  virtual std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> onTick) = 0;
  // Ticks on the window thread a few milliseconds after each second boundary of the local
  // clock, re-aligned from the clock at every tick: after a step of the clock or a suspend
  // the next tick shows the second just begun, and missed seconds are not made up for. All
  // second timers due at a boundary tick in the same pass of the event loop, in the order
  // they were made. Created stopped; start() while running changes nothing.
  virtual std::unique_ptr<Timer> createSecondTimer(FirstTick first,
                                                   std::function<void()> onTick) = 0;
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
  // Replaces the file so that a failure at any moment leaves the old one whole.
  virtual bool replaceWhole(const std::string& path, const std::string& bytes) = 0;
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
  // Makes the program file start with the user's session: one entry under the given
  // name, replaced on every call. False when the entry cannot be written.
  virtual bool writeRunEntry(const std::string& name, const std::string& programFile) = 0;
  // Takes the entry of that name away from every place writeRunEntry may have written it,
  // so that the session no longer starts the program. True when none is left (also when
  // there was none); false when one is there and cannot be removed.
  virtual bool removeRunEntry(const std::string& name) = 0;
  // Whether an entry of that name, active, starts that program file with the session.
  virtual bool runEntryExists(const std::string& name, const std::string& programFile) const = 0;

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
};

}  // namespace zelmo::platform
