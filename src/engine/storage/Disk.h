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
  // Replaces the file's contents, and answers once they are on the disk.
  virtual bool Write(const Path& file, ByteView bytes);
  // In one step, replacing `to`.
  virtual bool Rename(const Path& from, const Path& to);
  virtual bool Remove(const Path& file);
};

}  // namespace engine
