#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/Bytes.h"

namespace engine {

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
