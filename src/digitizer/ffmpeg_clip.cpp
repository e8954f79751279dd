#include "digitizer/ffmpeg_clip.h"

#include <algorithm>
#include <thread>

namespace lumbatec {

namespace {

struct FormatCloser {
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;

// Opens the file and reads enough of it to know its streams; null when it is no media file.
FormatPtr OpenFormat(const std::string& path) {
  // Damaged files are reported to the analyst by the program itself, not on the console.
  av_log_set_level(AV_LOG_FATAL);
  AVFormatContext* raw = nullptr;
  if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0) return nullptr;
  FormatPtr format(raw);
  if (avformat_find_stream_info(format.get(), nullptr) < 0) return nullptr;
  return format;
}

}  // namespace

Result<std::unique_ptr<FfmpegClip>> FfmpegClip::Open(const std::string& path) {
  using R = Result<std::unique_ptr<FfmpegClip>>;
  FormatPtr format = OpenFormat(path);
  if (!format) return R::Failure("動画ファイルとして読めません");
  const AVCodec* decoder = nullptr;
  const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (stream < 0 || decoder == nullptr)
    return R::Failure("動画ファイルに復号できる映像がありません");

  std::unique_ptr<FfmpegClip> clip(new FfmpegClip());
  clip->format_ = format.release();
  clip->stream_ = stream;
  clip->packet_ = av_packet_alloc();
  clip->codec_ = avcodec_alloc_context3(decoder);
  if (clip->packet_ == nullptr || clip->codec_ == nullptr ||
      avcodec_parameters_to_context(clip->codec_, clip->format_->streams[stream]->codecpar) < 0) {
    return R::Failure("動画の復号の準備ができません");
  }
  // Frame and slice threads on every core: stepping through a long key-frame interval is
  // decoding-bound.
  clip->codec_->thread_count = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  clip->codec_->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
  clip->codec_->pkt_timebase = clip->format_->streams[stream]->time_base;
  if (avcodec_open2(clip->codec_, decoder, nullptr) < 0) {
    return R::Failure("動画の形式に対応していません");
  }
  return R(std::move(clip));
}

FfmpegClip::~FfmpegClip() {
  av_packet_free(&packet_);
  avcodec_free_context(&codec_);
  avformat_close_input(&format_);
}

FramePtr FfmpegClip::NextFrame() {
  FramePtr frame(av_frame_alloc());
  if (!frame) return nullptr;
  for (;;) {
    const int received = avcodec_receive_frame(codec_, frame.get());
    if (received == 0) return frame;
    if (received == AVERROR_EOF || draining_) return nullptr;
    // EAGAIN, or a frame that failed to decode: feed the next packet.
    if (av_read_frame(format_, packet_) < 0) {
      draining_ = true;
      avcodec_send_packet(codec_, nullptr);
      continue;
    }
    const bool wanted = packet_->stream_index == stream_ &&
                        (!dropUntilKey_ || (packet_->flags & AV_PKT_FLAG_KEY) != 0);
    if (wanted) {
      dropUntilKey_ = false;
      const bool skippable = (format_->iformat->flags & AVFMT_SEEK_TO_PTS) != 0 &&
                             packet_->pts != AV_NOPTS_VALUE && packet_->pts < decodeAllFrom_;
      codec_->skip_frame = skippable ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
      avcodec_send_packet(codec_, packet_);  // a damaged packet is skipped
    }
    av_packet_unref(packet_);
  }
}

void FfmpegClip::StartAfterSeek() {
  avcodec_flush_buffers(codec_);
  dropUntilKey_ = true;
  draining_ = false;
}

bool FfmpegClip::SeekBackwardTo(std::int64_t ts) {
  if (av_seek_frame(format_, stream_, ts, AVSEEK_FLAG_BACKWARD) < 0) return false;
  StartAfterSeek();
  return true;
}

bool FfmpegClip::RewindByBytes() {
  if ((format_->iformat->flags & AVFMT_NO_BYTE_SEEK) != 0) return false;
  if (av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BYTE) < 0) return false;
  StartAfterSeek();
  return true;
}

AVRational FfmpegClip::FrameRate() const {
  const AVRational rate = av_guess_frame_rate(format_, MutableStream(), nullptr);
  return rate.num > 0 && rate.den > 0 ? rate : AVRational{0, 1};
}

// MP4, MOV and AVI read an index of every packet from the file; other demuxers only note
// some key frames, or those they have passed. An AVI repeats a frame by an empty chunk (a
// recording slower than the rate in its header, a copy of a stream with finer timestamps);
// its length counts those chunks, its index leaves them out, so there the index is complete
// when it reaches the end of the stream.
bool FfmpegClip::HasCompleteIndex() const {
  AVStream* stream = MutableStream();
  const int entries = avformat_index_get_entries_count(stream);
  if (stream->nb_frames <= 0 || entries <= 0 || entries > stream->nb_frames) return false;
  if (entries == stream->nb_frames) return true;
  if (stream->duration == AV_NOPTS_VALUE) return false;
  const std::int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
  std::int64_t longestStep = 1;
  for (int i = 1; i < entries; ++i) {
    longestStep = std::max(longestStep, avformat_index_get_entry(stream, i)->timestamp -
                                            avformat_index_get_entry(stream, i - 1)->timestamp);
  }
  return avformat_index_get_entry(stream, entries - 1)->timestamp + longestStep >=
         start + stream->duration;
}

std::vector<std::int64_t> FfmpegClip::IndexedTimestampsInFile() const {
  AVStream* stream = MutableStream();
  if (!HasCompleteIndex()) return {};
  const int entries = avformat_index_get_entries_count(stream);
  const std::int64_t fileSize = format_->pb ? avio_size(format_->pb) : -1;
  std::vector<std::int64_t> timestamps;
  timestamps.reserve(static_cast<std::size_t>(entries));
  bool cutOff = false;
  for (int i = 0; i < entries; ++i) {
    const AVIndexEntry* entry = avformat_index_get_entry(stream, i);
    if ((entry->flags & AVINDEX_DISCARD_FRAME) != 0) continue;
    if (fileSize < 0 || entry->pos + entry->size <= fileSize) {
      timestamps.push_back(entry->timestamp);
    } else {
      cutOff = true;
    }
  }
  std::sort(timestamps.begin(), timestamps.end());
  // The packets kept are the first ones in decoding order. Frames shown later than them
  // by reordering may be among those cut off, so the count stops before the reorder depth.
  if (cutOff) {
    const auto depth = static_cast<std::size_t>(
        std::max(0, std::max(codec_->has_b_frames, stream->codecpar->video_delay)));
    timestamps.resize(timestamps.size() - std::min(depth, timestamps.size()));
  }
  return timestamps;
}

std::optional<std::int64_t> FfmpegClip::IndexedKeyFrameAtOrBefore(std::int64_t ts) const {
  if (!HasCompleteIndex()) return std::nullopt;
  const AVIndexEntry* entry =
      avformat_index_get_entry_from_timestamp(MutableStream(), ts, AVSEEK_FLAG_BACKWARD);
  if (entry == nullptr) return std::nullopt;
  return entry->timestamp;
}

PacketScan ScanVideoPackets(const std::string& path, int streamIndex) {
  PacketScan scan;
  FormatPtr format = OpenFormat(path);
  if (!format) return scan;
  AVPacket* packet = av_packet_alloc();
  if (packet == nullptr) return scan;
  scan.count = 0;
  bool timed = true;
  while (av_read_frame(format.get(), packet) >= 0) {
    if (packet->stream_index == streamIndex) {
      ++scan.count;
      timed = timed && packet->pts != AV_NOPTS_VALUE;
      if (timed) scan.times.push_back(packet->pts);
    }
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  if (!timed) scan.times.clear();
  std::sort(scan.times.begin(), scan.times.end());
  return scan;
}

}  // namespace lumbatec
