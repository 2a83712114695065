/*
 * Opens, reads, writes and renames files for the rest of the storage code, reporting failure by
 * return values. PlainFile owns one descriptor and opens only regular files; Disk builds its
 * reading, writing and appending on it. Callers reach the operations through Disk::Current, which
 * a replacement can take over. Write flushes the file's contents and Rename flushes the folder, so
 * a draft should be written first and renamed after.
 */
#include "engine/storage/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 64 << 20;
constexpr mode_t kFileMode = 0600;

// Not owned: whoever sets it keeps it alive until it is replaced or cleared.
Disk* replacement = nullptr;

// A new name lasts through a power cut only once its folder is on the disk too.
void SyncFolderOf(const fs::path& file) {
  const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

bool IsPlain(const struct stat& status) { return S_ISREG(status.st_mode); }

}  // namespace

PlainFile::PlainFile(const fs::path& file, int flags, unsigned mode) {
  error_ = Open(file, flags, mode);
  // Open can fail after it has got a descriptor. Closing it here keeps the rule that a nonzero
  // error means no open file.
  if (error_ != 0 && descriptor_ >= 0) close(std::exchange(descriptor_, -1));
}

int PlainFile::Open(const fs::path& file, int flags, unsigned mode) {
  if (file.empty()) return ENOENT;
  struct stat status {};
  // With O_NOFOLLOW the link itself is looked at, and is refused below as ELOOP; without it, the
  // file that the link leads to is judged.
  const bool isThere = ((flags & O_NOFOLLOW) ? lstat(file.c_str(), &status) : stat(file.c_str(), &status)) == 0;
  // A missing name is fine only when the flags allow the file to be made.
  if (!isThere && (errno != ENOENT || !(flags & O_CREAT))) return errno;
  if (isThere && !IsPlain(status)) return S_ISLNK(status.st_mode) ? ELOOP : EINVAL;
  // The name may have changed hands since the look above. Without O_NONBLOCK, opening a FIFO for
  // reading would wait for a writer.
  descriptor_ = open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
  if (descriptor_ < 0) return errno;
  const int openFlags = fcntl(descriptor_, F_GETFL);
  if (fstat(descriptor_, &status) != 0 || openFlags < 0) return errno;
  if (!IsPlain(status)) return EINVAL;
  // The flag was needed for the opening alone, so the descriptor is handed on without it.
  return fcntl(descriptor_, F_SETFL, openFlags & ~O_NONBLOCK) == 0 ? 0 : errno;
}

PlainFile::~PlainFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

// Leaves -1 behind, so the destructor does not close a descriptor that now belongs to the caller.
int PlainFile::Release() { return std::exchange(descriptor_, -1); }

std::optional<std::uintmax_t> PlainFile::Size() const {
  struct stat status {};
  if (descriptor_ < 0 || fstat(descriptor_, &status) != 0) return std::nullopt;
  return static_cast<std::uintmax_t>(status.st_size);
}

std::optional<Bytes> PlainFile::ReadAll(std::uintmax_t largest) const {
  const std::optional<std::uintmax_t> size = Size();
  if (!size || *size > largest) return std::nullopt;
  Bytes bytes(*size);
  size_t done = 0;
  while (done < bytes.size()) {
    // One call may bring fewer bytes than asked: of 100 bytes, 60 may come first, and the next
    // call then asks for 40 at offset 60.
    const ssize_t count = read(descriptor_, bytes.data() + done, bytes.size() - done);
    if (count == 0) break;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    done += count;
  }
  // A file that shrank while it was read is not what it was.
  if (done < bytes.size()) return std::nullopt;
  return bytes;
}

bool PlainFile::WriteAll(ByteView bytes) const {
  if (descriptor_ < 0) return false;
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t count = write(descriptor_, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    done += count;
  }
  return true;
}

Disk& Disk::Current() {
  static Disk real;
  return replacement ? *replacement : real;
}

void Disk::Replace(Disk* disk) { replacement = disk; }

bool Disk::Exists(const Path& file) {
  std::error_code error;
  // A failed look gives a type other than not_found, and so counts as existing.
  return !file.empty() && fs::symlink_status(file, error).type() != fs::file_type::not_found;
}

std::optional<Bytes> Disk::Read(const Path& file) { return PlainFile(file, O_RDONLY).ReadAll(kLargestFile); }

std::optional<std::uintmax_t> Disk::Size(const Path& file) {
  std::error_code error;
  const std::uintmax_t size = file.empty() ? 0 : fs::file_size(file, error);
  if (file.empty() || error) return std::nullopt;
  return size;
}

std::vector<Disk::Path> Disk::List(const Path& folder) {
  std::vector<Path> entries;
  std::error_code error;
  if (folder.empty()) return entries;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    entries.push_back(entry->path());
  }
  return entries;
}

// A new file that only the player may read; a file or link already there is taken away first, so that writing never
// goes through a link, or into a file that another name shares.
bool Disk::Write(const Path& file, ByteView bytes) {
  if (file.empty() || (unlink(file.c_str()) != 0 && errno != ENOENT)) return false;
  // O_EXCL makes the open fail if the name has come back since the unlink, so nothing but a file
  // made here is written.
  PlainFile opened(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, kFileMode);
  const bool written = opened.WriteAll(bytes) && fsync(opened.Descriptor()) == 0;
  // `written` comes last so that the file is closed even after a failed write. An error from close
  // counts as a failure too, since some file systems report a lost write only there.
  return opened.IsOpen() && close(opened.Release()) == 0 && written;
}

bool Disk::Append(const Path& file, ByteView bytes) {
  if (file.empty()) return false;
  PlainFile opened(file, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, kFileMode);
  struct stat status {};
  // A link count above 1 means that the same file has another name, which the line would reach as
  // well.
  bool written = opened.IsOpen() && fstat(opened.Descriptor(), &status) == 0 && status.st_nlink == 1;
  // One write, so that a line is never split by another writer.
  written = written && write(opened.Descriptor(), bytes.data(), bytes.size()) == std::ssize(bytes);
  return opened.IsOpen() && close(opened.Release()) == 0 && written;
}

bool Disk::Rename(const Path& from, const Path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  // The rename already stands at this point, so a folder that cannot be synced does not turn the
  // answer into a failure.
  if (!error) SyncFolderOf(to);
  return !error;
}

bool Disk::Remove(const Path& file) {
  std::error_code error;
  return fs::remove(file, error);
}

}  // namespace engine
