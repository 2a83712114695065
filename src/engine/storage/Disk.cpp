#include "engine/storage/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 64 << 20;
constexpr mode_t kFileMode = 0600;

Disk* replacement = nullptr;

// A new name lasts through a power cut only once its folder is on the disk too.
void SyncFolderOf(const fs::path& file) {
  const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

Disk& Disk::Current() {
  static Disk real;
  return replacement ? *replacement : real;
}

void Disk::Replace(Disk* disk) { replacement = disk; }

bool Disk::Exists(const Path& file) {
  std::error_code error;
  return !file.empty() && fs::symlink_status(file, error).type() != fs::file_type::not_found;
}

std::optional<Bytes> Disk::Read(const Path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size > kLargestFile) return std::nullopt;
  Bytes bytes(size);
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

// A new file that only the player may read; a file or link already there is taken away first, so that writing never
// goes through a link, or into a file that another name shares.
bool Disk::Write(const Path& file, ByteView bytes) {
  if (file.empty() || (unlink(file.c_str()) != 0 && errno != ENOENT)) return false;
  const int opened = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
  if (opened < 0) return false;
  bool written = true;
  for (size_t done = 0; written && done < bytes.size();) {
    const ssize_t count = write(opened, bytes.data() + done, bytes.size() - done);
    written = count > 0 || (count < 0 && errno == EINTR);
    if (count > 0) done += count;
  }
  written = written && fsync(opened) == 0;
  return close(opened) == 0 && written;
}

bool Disk::Append(const Path& file, ByteView bytes) {
  if (file.empty()) return false;
  const int opened = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode);
  if (opened < 0) return false;
  struct stat status {};
  bool written = fstat(opened, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
  written = written && write(opened, bytes.data(), bytes.size()) == std::ssize(bytes);
  return close(opened) == 0 && written;
}

bool Disk::Rename(const Path& from, const Path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (!error) SyncFolderOf(to);
  return !error;
}

bool Disk::Remove(const Path& file) {
  std::error_code error;
  return fs::remove(file, error);
}

}  // namespace engine
