// What a file held when the program read or wrote it, so that a change by another program
// can be noticed before the file is written again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace lumbatec {

// A running 64-bit FNV-1a hash of a file's bytes.
class ContentHash {
 public:
  void Add(std::string_view bytes);
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ull;
};

struct FileStamp {
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;  // modification time, nanoseconds of the file clock
  std::uint64_t hash = 0;       // ContentHash of the bytes

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the regular file at path; none when there is none or it cannot be read.
std::optional<FileStamp> ReadFileStamp(const std::filesystem::path& path);

// Whether the file at path still holds what `remembered` describes (none: no file). The
// same size and modification time count as unchanged without reading the file; otherwise
// the bytes decide, so a file that was only touched is not taken for a changed one.
bool FileUnchanged(const std::filesystem::path& path, const std::optional<FileStamp>& remembered);

}  // namespace lumbatec
