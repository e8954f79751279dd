#include "digitizer/ffmpeg_video_source.h"

extern "C" {
#include <libavutil/imgutils.h>
}

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

#include "digitizer/decoded_frame_cache.h"
#include "digitizer/ffmpeg_clip.h"
#include "digitizer/ffmpeg_frame_image.h"

namespace lumbatec {

namespace {

// Decoded frames kept for stepping back: about 50 frames of 1080p.
constexpr std::size_t kCacheBytes = 160u << 20;
// Going forward by up to this many frames decodes on rather than seeking.
constexpr int kForwardWindow = 64;
constexpr std::int64_t kDecodeAll = std::numeric_limits<std::int64_t>::min();
// First distance, in frames, by which a seek that landed past its frame backs off.
constexpr std::int64_t kFirstBackOff = 32;

std::string NoFrameMessage(int n) {
  return "動画のフレーム " + std::to_string(n) + " を復号できません";
}

}  // namespace

struct FfmpegVideoSource::Impl {
  std::unique_ptr<FfmpegClip> clip;
  FrameImageConverter converter;
  DecodedFrameCache cache;
  AVRational timeBase{1, 1};
  AVRational rate{0, 1};  // frames per second; 0/1 when the clip does not tell
  // Frames numbered by counting from the start, where timestamps cannot be trusted after a
  // seek (or are missing): going back means decoding again from the first frame.
  bool counted = false;
  std::int64_t ts0 = 0;  // timestamp of frame 0
  // Timestamps of the frames the file holds, ascending, where the container indexes them
  // (AVI, MP4, MOV): frame n is the n-th frame shown, even where frames are not evenly
  // spaced. Empty elsewhere: frame n then lies n frame durations after frame 0.
  std::vector<std::int64_t> times;
  std::int64_t firstPosition = 0;  // the place of frame 0's timestamp in times
  int frameCount = 0;
  int width = 0;
  int height = 0;
  int lastDecoded = -1;  // frame the decoder gave last; -1 when it must seek first

  explicit Impl(std::unique_ptr<FfmpegClip> c)
      : clip(std::move(c)), converter(UprightQuarterTurns(clip->Stream())) {}

  std::int64_t FrameDurations(std::int64_t n) const {
    return av_rescale_q(n, av_inv_q(rate), timeBase);
  }

  std::int64_t TimestampOf(std::int64_t n) const {
    if (times.empty()) return ts0 + FrameDurations(n);
    const auto last = static_cast<std::int64_t>(times.size()) - 1;
    const std::int64_t i = n + firstPosition;
    if (i < 0) return times.front() + FrameDurations(i);
    if (i > last) return times.back() + FrameDurations(i - last);
    return times[static_cast<std::size_t>(i)];
  }

  // Whole frame durations from one timestamp to a later one, rounded to the nearest.
  std::int64_t DurationsBetween(std::int64_t from, std::int64_t to) const {
    return av_rescale_q_rnd(to - from, timeBase, av_inv_q(rate),
                            static_cast<AVRounding>(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
  }

  // The place in times of the frame shown at ts: the nearest timestamp; before the first
  // and after the last one (frames held back by reordering) counted on in frame durations.
  std::int64_t PositionOf(std::int64_t ts) const {
    if (ts <= times.front()) return -DurationsBetween(ts, times.front());
    if (ts >= times.back())
      return static_cast<std::int64_t>(times.size()) - 1 + DurationsBetween(times.back(), ts);
    const auto after = std::lower_bound(times.begin(), times.end(), ts);
    const auto nearest = *after - ts <= ts - *std::prev(after) ? after : std::prev(after);
    return nearest - times.begin();
  }

  // The frame's number from its timestamp. A frame without one follows the frame before;
  // right after a seek there is none before, and it is passed over.
  int NumberOf(const AVFrame& frame) const {
    const std::int64_t ts = frame.best_effort_timestamp;
    if (counted) return lastDecoded + 1;
    if (ts == AV_NOPTS_VALUE) return lastDecoded >= 0 ? lastDecoded + 1 : -1;
    // Frames shown after the last timestamp of a table of decoding times (MP4, MOV), held
    // back by reordering, follow the frame before.
    if (!times.empty() && ts > times.back() && lastDecoded >= 0) return lastDecoded + 1;
    const std::int64_t n = times.empty() ? DurationsBetween(ts0, ts) : PositionOf(ts) - firstPosition;
    return static_cast<int>(std::clamp<std::int64_t>(n, -1, std::numeric_limits<int>::max()));
  }

  // Decodes the next frame with a number of 0 or more and keeps it; -1 at the end.
  int DecodeNext(FramePtr& frame) {
    for (;;) {
      frame = clip->NextFrame();
      if (!frame) return -1;
      const int n = NumberOf(*frame);
      if (n < 0) continue;  // unnumbered, or shown before frame 0
      cache.Put(n, *frame);
      return n;
    }
  }

  // Whether decoding on from the last frame reaches n sooner than a seek would.
  bool DecodesOnTo(int n) const {
    if (lastDecoded < 0 || n <= lastDecoded) return false;
    if (counted || n - lastDecoded <= kForwardWindow) return true;
    const auto key = clip->IndexedKeyFrameAtOrBefore(TimestampOf(n));
    return key && *key <= TimestampOf(lastDecoded);
  }

  // Decodes the first frame after a move of the demuxer; true when it is frame n or earlier.
  bool LandedAtOrBefore(bool moved, int n) {
    if (!moved) return false;
    lastDecoded = -1;
    FramePtr frame;
    lastDecoded = DecodeNext(frame);
    return lastDecoded >= 0 && lastDecoded <= n;
  }

  // Positions the decoder on a frame at or before n, backing off further where the demuxer
  // lands past it, and going back to the very start as the last resort.
  bool SeekAtOrBefore(int n) {
    if (!counted) {
      for (std::int64_t back = 0; n - back > 0; back = back == 0 ? kFirstBackOff : 2 * back) {
        if (LandedAtOrBefore(clip->SeekBackwardTo(TimestampOf(n - back)), n)) return true;
      }
      if (LandedAtOrBefore(clip->SeekBackwardTo(ts0), n)) return true;
    }
    return LandedAtOrBefore(clip->RewindByBytes(), n) ||
           LandedAtOrBefore(clip->SeekBackwardTo(clip->Stream().start_time == AV_NOPTS_VALUE
                                                     ? 0
                                                     : clip->Stream().start_time),
                            n);
  }

  Result<VideoFrame> DecodeOnTo(int n) {
    int before = lastDecoded;  // shown in place of n if the clip lacks frame n
    for (;;) {
      FramePtr frame;
      const int got = DecodeNext(frame);
      if (got < 0) {
        // The file ends before frame n: it is cut off, and has only the frames seen.
        lastDecoded = -1;
        if (before >= 0) frameCount = std::min(frameCount, before + 1);
        return Result<VideoFrame>::Failure(NoFrameMessage(n));
      }
      lastDecoded = got;
      if (got == n) return converter.Convert(*frame);
      if (got > n) {
        const AVFrame* shown = before >= 0 ? cache.Find(before) : nullptr;
        return converter.Convert(shown ? *shown : *frame);
      }
      before = std::max(before, got);
    }
  }

  // Takes the frames' timestamps from the container's index, or from a reading of every
  // packet where the container stores no frame count (MPEG program streams, Matroska), and
  // the frame count with them. Where frames lie further apart than the header's rate says
  // (an AVI recorded slower than its rate, repeating frames by empty chunks; a recording of
  // variable rate), the clip plays its frames at their mean rate over its length.
  void TimeFrames(const std::string& path) {
    times = clip->IndexedTimestampsInFile();
    std::int64_t count = !times.empty() ? static_cast<std::int64_t>(times.size())
                                        : clip->Stream().nb_frames;
    if (count <= 0) {
      PacketScan scan = ScanVideoPackets(path, clip->Stream().index);
      count = scan.count;
      times = std::move(scan.times);
    }
    frameCount =
        static_cast<int>(std::clamp<std::int64_t>(count, 1, std::numeric_limits<int>::max()));
    if (times.empty() || counted) return;
    firstPosition = PositionOf(ts0);
    const std::int64_t oneFrame = std::max<std::int64_t>(1, FrameDurations(1));
    bool gaps = false;
    for (std::size_t i = 1; i < times.size() && !gaps; ++i)
      gaps = 2 * (times[i] - times[i - 1]) > 3 * oneFrame;
    if (!gaps || times.size() < 2) return;
    // The stream's length where it is known, else the span of the timestamps and the mean
    // frame beyond the last.
    const auto n = static_cast<std::int64_t>(times.size());
    std::int64_t length = clip->Stream().duration;
    if (length <= 0 || length == AV_NOPTS_VALUE)
      length = (times.back() - times.front()) * n / (n - 1);
    if (length <= 0 || length > std::numeric_limits<int>::max()) return;
    rate = av_div_q(AVRational{static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max())), 1},
                    av_mul_q(AVRational{static_cast<int>(length), 1}, timeBase));
  }
};

Result<std::unique_ptr<FfmpegVideoSource>> FfmpegVideoSource::Open(const std::string& path) {
  using R = Result<std::unique_ptr<FfmpegVideoSource>>;
  auto clip = FfmpegClip::Open(path);
  if (!clip.IsOk()) return R::Failure(clip.Message());
  auto impl = std::make_unique<Impl>(std::move(clip).Value());
  impl->timeBase = impl->clip->Stream().time_base;
  impl->rate = impl->clip->FrameRate();

  FramePtr first = impl->clip->NextFrame();
  if (!first) return R::Failure("動画のフレームを復号できません");
  impl->ts0 = first->best_effort_timestamp;
  impl->counted =
      impl->rate.num <= 0 || impl->ts0 == AV_NOPTS_VALUE || !impl->clip->TimestampsSurviveSeeks();
  impl->cache.SetBudget(kCacheBytes,
                        static_cast<std::size_t>(std::max(
                            1, av_image_get_buffer_size(static_cast<AVPixelFormat>(first->format),
                                                        first->width, first->height, 1))));
  impl->cache.Put(0, *first);
  impl->lastDecoded = 0;
  const bool sideways = UprightQuarterTurns(impl->clip->Stream()) % 2 == 1;
  impl->width = sideways ? first->height : first->width;
  impl->height = sideways ? first->width : first->height;
  impl->TimeFrames(path);
  return R(std::unique_ptr<FfmpegVideoSource>(new FfmpegVideoSource(std::move(impl))));
}

FfmpegVideoSource::FfmpegVideoSource(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FfmpegVideoSource::~FfmpegVideoSource() = default;

int FfmpegVideoSource::FrameCount() const { return impl_->frameCount; }

double FfmpegVideoSource::FramesPerSecond() const { return av_q2d(impl_->rate); }

int FfmpegVideoSource::Width() const { return impl_->width; }
int FfmpegVideoSource::Height() const { return impl_->height; }

Result<VideoFrame> FfmpegVideoSource::Read(int n) {
  Impl& s = *impl_;
  if (n < 0 || n >= s.frameCount) {
    return Result<VideoFrame>::Failure("動画のフレーム番号は 0 から " +
                                       std::to_string(s.frameCount - 1) + " までです");
  }
  if (const AVFrame* kept = s.cache.Find(n)) return s.converter.Convert(*kept);
  if (!s.DecodesOnTo(n) && !s.SeekAtOrBefore(n))
    return Result<VideoFrame>::Failure(NoFrameMessage(n));
  if (const AVFrame* landed = s.cache.Find(n)) return s.converter.Convert(*landed);
  // Frames too far before n to stay in the cache need not be shown at all.
  const int keptFrom = n - static_cast<int>(s.cache.Capacity()) + 1;
  s.clip->SkipUnreferencedFramesBefore(s.counted ? kDecodeAll : s.TimestampOf(keptFrom));
  Result<VideoFrame> frame = s.DecodeOnTo(n);
  s.clip->SkipUnreferencedFramesBefore(kDecodeAll);
  return frame;
}

}  // namespace lumbatec
