/*
 * Records and compares what a file held. ReadMetadata gets the size and modification time without
 * reading any bytes. ReadFileStamp adds a hash of the full content. FileUnchanged compares the
 * file now with a remembered stamp and reads the bytes only when the sizes match but the times
 * differ.
 */
#include "workbook/file_stamp.h"

#include <fstream>
#include <system_error>

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

struct Metadata {
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;
};

std::optional<Metadata> ReadMetadata(const fs::path& path) {
  std::error_code error;
  // Anything other than a regular file, or any error, gives none.
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  const fs::file_time_type modified = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  // The time is taken as nanoseconds since the file clock's epoch, so it is only compared with
  // values from the same clock.
  return Metadata{size, std::chrono::duration_cast<std::chrono::nanoseconds>(
                            modified.time_since_epoch()).count()};
}

}  // namespace

void ContentHash::Add(std::string_view bytes) {
  std::uint64_t h = value_;
  for (const char c : bytes) {
    // FNV-1a order: the byte is xored in before the multiply by the FNV prime.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  value_ = h;
}

std::optional<FileStamp> ReadFileStamp(const fs::path& path) {
  const std::optional<Metadata> metadata = ReadMetadata(path);
  if (!metadata) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  ContentHash hash;
  // The size is counted from the bytes read, not from the metadata, so the stamp's size always
  // matches the hashed bytes.
  std::uintmax_t size = 0;
  char buffer[1 << 16];
  // The loop runs once more for the final short piece, where read fails but gcount is still
  // positive.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    hash.Add(std::string_view(buffer, static_cast<size_t>(in.gcount())));
    size += static_cast<std::uintmax_t>(in.gcount());
  }
  if (in.bad()) return std::nullopt;
  return FileStamp{size, metadata->modifiedNs, hash.Value()};
}

bool FileUnchanged(const fs::path& path, const std::optional<FileStamp>& remembered) {
  const std::optional<Metadata> metadata = ReadMetadata(path);
  // No file now and none remembered counts as unchanged; a file on only one side counts as
  // changed.
  if (!metadata || !remembered) return !metadata && !remembered;
  if (metadata->size != remembered->size) return false;
  if (metadata->modifiedNs == remembered->modifiedNs) return true;
  const std::optional<FileStamp> now = ReadFileStamp(path);
  // The times differ, so the bytes read now must match the remembered size and hash.
  return now && now->size == remembered->size && now->hash == remembered->hash;
}

}  // namespace lumbatec
