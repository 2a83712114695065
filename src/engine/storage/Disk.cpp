#include "engine/storage/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 64 << 20;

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

bool Disk::Write(const Path& file, ByteView bytes) {
  std::FILE* stream = std::fopen(file.c_str(), "wb");
  if (!stream) return false;
  const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1) &&
                       std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
  return std::fclose(stream) == 0 && written;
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
