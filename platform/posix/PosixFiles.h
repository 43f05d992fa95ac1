#pragma once
// Files on a POSIX file system. Paths are the program's texts (see PathText.h), turned into
// the file system's bytes here.
//
// A replacement writes a new file beside the old one and renames it over it, so that the old
// file is whole until the new one is complete. The new file keeps the old one's owner, group
// and permissions where the system lets it (a user cannot give a file to another user: the
// file then becomes the saving user's), but not its other attributes (extended attributes,
// ACLs). A link is followed and stays a link; a link to a file not there yet makes that file.
// Where no new file may be made beside a link's target (in a folder the user may not write)
// but the target itself may be written, it is written in place. A file with several
// hard links is detached
// from them: the name replaced holds the new content, and the other names keep the old file
// as it was. While it is written the new file has no name (where the file system allows it);
// a temporary file that a killed save still left behind is removed at the next save.

#include <functional>

#include "platform/Services.h"

namespace zelmo::posix {

class PosixFiles : public platform::Files {
 public:
  // The last step of a replacement: the finished temporary file takes the target's place.
  // Tests give a failing one to see that the old file stays whole.
  using MoveStep = std::function<bool(const std::string& temporary, const std::string& target)>;

  PosixFiles();
  explicit PosixFiles(MoveStep moveStep);

  std::optional<std::string> readWhole(const std::string& path) const override;
  platform::FileRead read(const std::string& path) const override;
  platform::FileWrite replaceWhole(const std::string& path, const std::string& bytes) override;

  // The same replacement for a path that is already the file system's own (UTF-8).
  bool replaceNative(const std::string& nativePath, const std::string& bytes);

 private:
  platform::FileWrite replace(const std::string& nativePath, const std::string& bytes);

  MoveStep moveStep_;
};

}  // namespace zelmo::posix
