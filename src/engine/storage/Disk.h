#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/storage/Bytes.h"

namespace engine {

// An open plain file, and the one way in which the game opens a file of the player's folders. Nothing else is opened:
// a FIFO, a device or a folder in its place is refused, and so is a link unless `flags` lack O_NOFOLLOW. What stands
// under the name is looked at before it is opened, it is opened without waiting, and the open file is looked at again,
// so that no open ever hangs on what another hand put there.
class PlainFile {
 public:
  // Opened with open(2)'s `flags` (O_CREAT may make it, with `mode`); IsOpen() tells whether it was.
  PlainFile(const std::filesystem::path& file, int flags, unsigned mode = 0600);
  ~PlainFile();
  PlainFile(const PlainFile&) = delete;
  PlainFile& operator=(const PlainFile&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }
  // Why it is not open: errno of the failed call, or EINVAL for something other than a plain file.
  int Error() const { return error_; }
  // Hands the descriptor over; the caller closes it.
  int Release();

  std::optional<std::uintmax_t> Size() const;
  // The whole file from where it stands, when it holds no more than `largest` bytes.
  std::optional<Bytes> ReadAll(std::uintmax_t largest) const;
  // False when a byte is left unwritten.
  bool WriteAll(ByteView bytes) const;

 private:
  int Open(const std::filesystem::path& file, int flags, unsigned mode);

  int descriptor_ = -1;
  int error_ = 0;
};

// The file operations that saving is made of. None throws, and the empty path always fails.
class Disk {
 public:
  using Path = std::filesystem::path;

  // The real disk, unless a test has put one that fails in its place; null brings the real one back.
  static Disk& Current();
  static void Replace(Disk* disk);

  virtual ~Disk() = default;

  // True too when it cannot be told, so that a file is never taken for absent by mistake.
  virtual bool Exists(const Path& file);
  // None for what is not a readable file of a sane size.
  virtual std::optional<Bytes> Read(const Path& file);
  // The size of what the name leads to; none when it cannot be told.
  virtual std::optional<std::uintmax_t> Size(const Path& file);
  // The paths of what the folder holds, in no order; empty when it cannot be read.
  virtual std::vector<Path> List(const Path& folder);
  // Replaces the file by a new one that only the player may read, and answers once it is on the disk. What stood under
  // the name is removed, not written through, so a link there never leads the write elsewhere.
  virtual bool Write(const Path& file, ByteView bytes);
  // Adds to the end of a log of the player's own, which a link or a second name refuses.
  virtual bool Append(const Path& file, ByteView bytes);
  // In one step, replacing `to`.
  virtual bool Rename(const Path& from, const Path& to);
  virtual bool Remove(const Path& file);
};

}  // namespace engine
