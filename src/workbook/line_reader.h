// Reading a text file one line at a time with a bound on the length of a line, so that a
// hostile file never makes the program hold more than a line and a read piece of it.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "workbook/file_stamp.h"

namespace lumbatec {

class LineReader {
 public:
  enum class Next { Line, End, TooLong, Failed };

  // Lines of bytes held in memory.
  explicit LineReader(std::string_view bytes, size_t maxLineBytes);
  // Lines of a stream read in pieces; every piece read is added to hash.
  LineReader(std::istream& in, size_t maxLineBytes, ContentHash& hash);

  // The next line without its line end (CR LF, LF or a lone CR), valid until the next call.
  // TooLong: the line exceeds maxLineBytes (it is not read whole); Failed: the stream failed.
  Next Read(std::string_view& line);
  // The 0-based number of the line Read gave last.
  size_t Index() const { return index_ - 1; }
  // Whether that line had a line end; the last line of a file may not.
  bool Ended() const { return ended_; }
  // Reads the rest of the stream into the hash; the bytes read in all.
  size_t Drain();

 private:
  bool Refill();

  std::istream* in_ = nullptr;
  ContentHash* hash_ = nullptr;
  std::string buffer_;
  std::string_view data_;  // the bytes at hand: all of them in memory, else buffer_
  size_t pos_ = 0;
  bool atEnd_ = true;      // no more bytes come after data_
  bool failed_ = false;
  size_t maxLine_;
  size_t index_ = 0;
  bool ended_ = true;
  size_t bytesRead_ = 0;
};

}  // namespace lumbatec
