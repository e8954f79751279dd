/*
 * Splits bytes into lines that end in LF, CR or CR LF, either from bytes already in memory or from
 * a stream read in 64 KiB pieces. Read scans data_ from pos_ for the next break. It calls Refill
 * when no break is found or when a final CR may be half of a CR LF, and it reports too-long lines,
 * read failure or the end. Stream bytes pass through the shared ContentHash as they are read, and
 * Drain reads the rest, so the hash and byte count cover the whole stream.
 */
#include "workbook/line_reader.h"

#include <algorithm>

namespace lumbatec {
namespace {

constexpr size_t kPieceBytes = 1 << 16;

}  // namespace

LineReader::LineReader(std::string_view bytes, size_t maxLineBytes)
    : data_(bytes), maxLine_(maxLineBytes), bytesRead_(bytes.size()) {}

LineReader::LineReader(std::istream& in, size_t maxLineBytes, ContentHash& hash)
    : in_(&in), hash_(&hash), atEnd_(false), maxLine_(maxLineBytes) {
  // Leaves room for a kept partial line up to the limit, plus one piece, plus one byte.
  buffer_.reserve(maxLineBytes + kPieceBytes + 1);
}

// Keeps the unread bytes and appends the next piece of the stream.
bool LineReader::Refill() {
  if (atEnd_) return false;
  // Drops the bytes already consumed, keeping the unread ones at the front.
  buffer_.erase(0, pos_);
  pos_ = 0;
  const size_t kept = buffer_.size();
  buffer_.resize(kept + kPieceBytes);
  in_->read(buffer_.data() + kept, static_cast<std::streamsize>(kPieceBytes));
  const size_t got = static_cast<size_t>(in_->gcount());
  buffer_.resize(kept + got);
  // Only the new bytes are hashed, so each byte enters the hash once.
  hash_->Add(std::string_view(buffer_).substr(kept));
  bytesRead_ += got;
  // A short read marks the end; bad() tells a read failure from the end of the file.
  if (got < kPieceBytes) {
    atEnd_ = true;
    failed_ = in_->bad();
  }
  // data_ must view the buffer again, as resize may have moved it.
  data_ = buffer_;
  return true;
}

LineReader::Next LineReader::Read(std::string_view& line) {
  for (;;) {
    const std::string_view rest = data_.substr(pos_);
    size_t end = 0;
    while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r') ++end;
    // npos marks that there is no break in the bytes at hand.
    if (end == rest.size()) end = std::string_view::npos;
    // A CR at the end of the bytes at hand may be the first half of a CR LF.
    const bool needMore = end == std::string_view::npos || (end + 1 == rest.size() && !atEnd_);
    // Checked before refilling, so an overlong line is reported without growing the buffer
    // further; pos_ does not move.
    if (std::min(end, rest.size()) > maxLine_) {
      ++index_;
      return Next::TooLong;
    }
    if (needMore && Refill()) continue;
    // Failure is reported only once no refill is possible, with the bytes at hand scanned.
    if (failed_) return Next::Failed;
    if (rest.empty()) return Next::End;
    ++index_;
    // For a last line without a break, ended_ is false and the reader moves to the end.
    if (end == std::string_view::npos) {
      line = rest;
      ended_ = false;
      pos_ = data_.size();
      return Next::Line;
    }
    line = rest.substr(0, end);
    ended_ = true;
    // A CR LF counts as one break and a lone CR or LF as one byte: with "a\r\nb", the line is "a"
    // and pos_ advances by 3.
    pos_ += end + (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1);
    return Next::Line;
  }
}

size_t LineReader::Drain() {
  // Only a stream reader can have unread bytes; reading them here completes the hash and the
  // count.
  if (in_ && !atEnd_) {
    char piece[kPieceBytes];
    while (in_->read(piece, sizeof piece) || in_->gcount() > 0) {
      hash_->Add(std::string_view(piece, static_cast<size_t>(in_->gcount())));
      bytesRead_ += static_cast<size_t>(in_->gcount());
    }
    atEnd_ = true;
  }
  return bytesRead_;
}

}  // namespace lumbatec
