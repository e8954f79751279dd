// The demuxer and decoder of one video file's picture stream, with the few operations the
// video source needs: the next decoded frame, seeking back to a key frame, rewinding.
// Internal to the FFmpeg video source.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "workbook/file_result.h"

namespace lumbatec {

struct FrameDeleter {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

class FfmpegClip {
 public:
  static Result<std::unique_ptr<FfmpegClip>> Open(const std::string& path);
  ~FfmpegClip();
  FfmpegClip(const FfmpegClip&) = delete;
  FfmpegClip& operator=(const FfmpegClip&) = delete;

  // The next frame in display order; null once the stream is exhausted (after the decoder
  // has given up the frames it held back). Damaged packets are skipped.
  FramePtr NextFrame();
  // Moves to the key frame at or before ts (stream time base) and empties the decoder;
  // packets before the next key packet are dropped. False when the demuxer cannot seek.
  bool SeekBackwardTo(std::int64_t ts);
  // Until a packet shown at or after pts comes, frames no other frame refers to are not
  // decoded (nor given out): they cost time on the way to a frame and change nothing in it.
  // Only where every packet carries its presentation time (MP4, MOV); elsewhere frames
  // without a timestamp are numbered by counting, which needs them all. INT64_MIN ends it.
  void SkipUnreferencedFramesBefore(std::int64_t pts) { decodeAllFrom_ = pts; }
  // Moves to the first byte of the file, for demuxers whose timestamp seeks cannot reach
  // the start; false where byte positions mean nothing.
  bool RewindByBytes();

  const AVStream& Stream() const { return *format_->streams[stream_]; }
  // False for MPEG program and transport streams: after a seek their demuxer guesses the
  // timestamps it lacks from where the seek landed, shifting them by a frame or two.
  bool TimestampsSurviveSeeks() const { return (format_->iformat->flags & AVFMT_TS_DISCONT) == 0; }
  // Frames per second as the container and the codec tell it; 0/1 when unknown.
  AVRational FrameRate() const;
  // Timestamps of the stream's packets that the demuxer's own index lists and whose data lies
  // inside the file (a cut-off file lists more than it holds), in ascending order; empty
  // without a complete index.
  std::vector<std::int64_t> IndexedTimestampsInFile() const;
  // Timestamp of the last key frame at or before ts that the demuxer's own index knows;
  // none without one.
  std::optional<std::int64_t> IndexedKeyFrameAtOrBefore(std::int64_t ts) const;

 private:
  FfmpegClip() = default;
  void StartAfterSeek();
  AVStream* MutableStream() const { return format_->streams[stream_]; }
  bool HasCompleteIndex() const;

  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  int stream_ = -1;
  bool dropUntilKey_ = false;  // after a seek, decoding starts at a key packet
  bool draining_ = false;      // the file has ended; the decoder gives up what it holds
  std::int64_t decodeAllFrom_ = std::numeric_limits<std::int64_t>::min();
};

// The packets of one stream, found by reading the whole file through a demuxer of its own.
struct PacketScan {
  std::int64_t count = -1;  // -1 when the file cannot be read
  // Their presentation times, ascending; empty when some packet has none.
  std::vector<std::int64_t> times;
};
PacketScan ScanVideoPackets(const std::string& path, int streamIndex);

}  // namespace lumbatec
