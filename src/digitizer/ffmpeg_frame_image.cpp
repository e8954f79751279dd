/*
 * Convert first maps the yuvj formats to their plain counterparts with a full-range flag, then
 * picks the colour matrix and has swscale write RGB32 straight into the VideoFrame's pixel vector.
 * Last it applies the quarter turns the converter was built with, which come from
 * UprightQuarterTurns. The one scaler is reused across calls and rebuilt by swscale only when
 * frame size or format changes.
 */
#include "digitizer/ffmpeg_frame_image.h"

extern "C" {
#include <libavutil/display.h>
#include <libswscale/swscale.h>
}

#include <cmath>

namespace lumbatec {

namespace {

// The old full-range "yuvj" formats (MJPEG) as their plain counterparts; the range is told
// to the scaler separately.
AVPixelFormat WithoutJpegRange(AVPixelFormat format, bool& fullRange) {
  // fullRange is only ever set here, never cleared, so a range already taken from the frame's
  // color_range survives.
  switch (format) {
    case AV_PIX_FMT_YUVJ420P:
      fullRange = true;
      return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
      fullRange = true;
      return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
      fullRange = true;
      return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P:
      fullRange = true;
      return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P:
      fullRange = true;
      return AV_PIX_FMT_YUV411P;
    default:
      return format;
  }
}

// BT.709 for HD clips and clips that say so, BT.601 otherwise, as players do.
int ColourMatrix(const AVFrame& frame) {
  if (frame.colorspace == AVCOL_SPC_BT709) return SWS_CS_ITU709;
  // A 1280x720 clip without colour tags gets BT.709; a 640x480 one gets BT.601.
  if (frame.colorspace == AVCOL_SPC_UNSPECIFIED && frame.height >= 720) return SWS_CS_ITU709;
  return SWS_CS_ITU601;
}

}  // namespace

int UprightQuarterTurns(const AVStream& stream) {
  const uint8_t* matrix = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
  if (matrix == nullptr) return 0;
  const double degrees = av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
  if (std::isnan(degrees)) return 0;
  // Rounds to the nearest quarter and folds negatives into 0 to 3: -90 degrees gives turns -1, and
  // ((-1 % 4) + 4) % 4 is 3.
  const long turns = std::lround(degrees / 90.0);
  return static_cast<int>(((turns % 4) + 4) % 4);
}

VideoFrame TurnCounterclockwise(const VideoFrame& image, int quarterTurns) {
  if (quarterTurns == 0) return image;
  const int w = image.width;
  const int h = image.height;
  VideoFrame turned;
  turned.width = quarterTurns == 2 ? w : h;
  turned.height = quarterTurns == 2 ? h : w;
  turned.pixels.resize(image.pixels.size());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int tx = 0;
      int ty = 0;
      if (quarterTurns == 1) {
        // One turn sends the top-left (0,0) of a 4x2 image to (0,3), the bottom-left of the 2x4
        // result.
        tx = y, ty = w - 1 - x;
      } else if (quarterTurns == 2) {
        tx = w - 1 - x, ty = h - 1 - y;
      } else {
        tx = h - 1 - y, ty = x;
      }
      turned.pixels[static_cast<std::size_t>(ty) * turned.width + tx] = image.Pixel(x, y);
    }
  }
  return turned;
}

FrameImageConverter::~FrameImageConverter() { sws_freeContext(scaler_); }

Result<VideoFrame> FrameImageConverter::Convert(const AVFrame& frame) {
  bool fullRange = frame.color_range == AVCOL_RANGE_JPEG;
  const AVPixelFormat format =
      WithoutJpegRange(static_cast<AVPixelFormat>(frame.format), fullRange);
  scaler_ =
      sws_getCachedContext(scaler_, frame.width, frame.height, format, frame.width, frame.height,
                           AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (scaler_ == nullptr)
    return Result<VideoFrame>::Failure("動画のフレームの色形式に対応していません");
  const int* matrix = sws_getCoefficients(ColourMatrix(frame));
  // Output range 1 is full, brightness 0, and contrast and saturation 1.0 in 16.16 fixed point.
  sws_setColorspaceDetails(scaler_, matrix, fullRange ? 1 : 0, sws_getCoefficients(SWS_CS_DEFAULT),
                           1, 0, 1 << 16, 1 << 16);

  VideoFrame image;
  image.width = frame.width;
  image.height = frame.height;
  image.pixels.resize(static_cast<std::size_t>(frame.width) * frame.height);
  uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(image.pixels.data()), nullptr, nullptr, nullptr};
  // One packed plane of 4 bytes per pixel with no row padding, matching the pixels vector resized
  // above.
  const int strides[4] = {frame.width * 4, 0, 0, 0};
  if (sws_scale(scaler_, frame.data, frame.linesize, 0, frame.height, planes, strides) !=
      frame.height) {
    return Result<VideoFrame>::Failure("動画のフレームを変換できません");
  }
  if (quarterTurns_ == 0) return image;
  return TurnCounterclockwise(image, quarterTurns_);
}

}  // namespace lumbatec
