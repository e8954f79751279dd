// Test clips made with the ffmpeg program at test time. Every frame carries its own number
// as 16 stripes across the upper half of a 256 x 144 picture (bit 0 on the left, white for
// 1), the lower half black, so a frame read back names itself and shows which way is up.
// Clips are kept in the temporary folder under a name made from their command, so the test
// processes share them and a changed command makes a new clip.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "digitizer/video_source.h"

namespace lumbatec::test {

struct ClipRecipe {
  const char* name;    // test name and file stem
  const char* suffix;  // file extension with the dot
  const char* rate;    // frames per second as ffmpeg takes it
  int frames;
  const char* encoding;    // ffmpeg output options
  int quarterTurns = 0;    // how far the clip's rotation tag turns the picture counterclockwise
  const char* remux = "";  // options of a second pass that copies the stream, when not empty
  // How far the rate the source tells may lie from `rate`: a clip of variable rate tells the
  // mean of its frames on the container's grid of timestamps.
  double rateTolerance = 1e-9;
};

inline void PrintTo(const ClipRecipe& recipe, std::ostream* out) { *out << recipe.name; }

inline constexpr int kPatternWidth = 256;
inline constexpr int kPatternHeight = 144;

inline std::string ShellQuote(const std::string& s) {
  std::string quoted = "'";
  for (char c : s) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline constexpr const char* kH264Gop250 =
    "-c:v libx264 -preset veryfast -crf 10 -g 250 -keyint_min 250 -sc_threshold 0 -bf 3 "
    "-pix_fmt yuv420p";

// The containers and codecs analysts bring: camera AVI, phone MP4 and MOV with long
// key-frame intervals, MPEG program streams, Matroska; a clip at 29.97 frames per second and
// one recorded sideways; clips whose frames are not evenly spaced in time.
inline const ClipRecipe kAviMjpeg = {"AviMjpeg", ".avi", "30", 90, "-c:v mjpeg -q:v 2"};
inline const ClipRecipe kMp4H264Gop250 = {"Mp4H264Gop250", ".mp4", "30", 400, kH264Gop250};
inline const ClipRecipe kMp4At29_97 = {
    "Mp4At29_97", ".mp4", "30000/1001", 150,
    "-c:v libx264 -preset veryfast -crf 10 -g 60 -bf 2 -pix_fmt yuv420p"};
inline const ClipRecipe kMp4RotationTag = {
    "Mp4RotationTag",
    ".mp4",
    "30",
    60,
    "-c:v libx264 -preset veryfast -crf 10 -g 30 -bf 2 -pix_fmt yuv420p",
    1,
    "-metadata:s:v:0 rotate=90"};
inline const ClipRecipe kClips[] = {
    kAviMjpeg,
    {"AviMpeg4BFrames", ".avi", "30", 150, "-c:v mpeg4 -q:v 2 -bf 2 -g 30"},
    kMp4H264Gop250,
    {"MovH264Gop250", ".mov", "30", 400, kH264Gop250},
    {"Mpeg2ProgramStream", ".mpeg", "25", 150, "-c:v mpeg2video -q:v 2 -bf 2 -g 15 -f vob"},
    {"Mpeg1SystemStream", ".mpg", "25", 100, "-c:v mpeg1video -q:v 2 -bf 2 -g 15 -f mpeg"},
    kMp4At29_97,
    {"MkvH264", ".mkv", "30", 300, kH264Gop250},
    kMp4RotationTag,
    // AVIs that repeat a frame by an empty chunk, which the AVI's length counts (issue 12):
    // 25 frames a second written at 30 (a 30-frame clip was reported as 36 frames), and a
    // stream whose time base is finer than its frames.
    {"AviMjpegRepeatedFrames", ".avi", "25", 30, "-r 30 -fps_mode vfr -c:v mjpeg -q:v 2"},
    {"AviMpeg4BFramesRepeatedFrames", ".avi", "25", 150,
     "-r 30 -fps_mode passthrough -c:v mpeg4 -q:v 2 -bf 2 -g 30"},
    {"AviMpeg4FineTimeBase", ".avi", "30", 150, "-c:v mpeg4 -q:v 2 -bf 2 -g 30 -enc_time_base 1:60"},
    // Variable rate (25 frames a second on a grid of 30): frames not evenly spaced in MP4,
    // MOV with reordering, and Matroska.
    {"Mp4H264VariableRate", ".mp4", "25", 150,
     "-r 30 -fps_mode vfr -c:v libx264 -preset veryfast -crf 10 -g 60 -bf 2 -pix_fmt yuv420p", 0,
     "", 0.01},
    {"MovH264VariableRate", ".mov", "25", 150,
     "-r 30 -fps_mode vfr -c:v libx264 -preset veryfast -crf 10 -g 60 -bf 3 -pix_fmt yuv420p", 0,
     "", 0.01},
    {"MkvMjpegVariableRate", ".mkv", "25", 60, "-r 30 -fps_mode vfr -c:v mjpeg -q:v 2", 0, "",
     0.01},
};

// Makes the clip unless it exists; an empty path (which no video source opens) when ffmpeg
// cannot.
inline std::filesystem::path MakeClip(const ClipRecipe& recipe) {
  namespace fs = std::filesystem;
  const std::string source =
      "nullsrc=s=256x144:r=" + std::string(recipe.rate) +
      ",geq=lum='if(lt(Y\\,72)*bitand(N\\,pow(2\\,floor(X/16)))\\,235\\,16)':cb=128:cr=128";
  const std::string options =
      "-frames:v " + std::to_string(recipe.frames) + " " + recipe.encoding + " | " + recipe.remux;
  const std::string key = std::to_string(std::hash<std::string>{}(source + options));
  const fs::path folder = fs::temp_directory_path() / "lumbatec-test-clips";
  const fs::path clip = folder / (std::string(recipe.name) + "-" + key + recipe.suffix);
  if (fs::exists(clip)) return clip;
  fs::create_directories(folder);
  // Written under a name of this process first and renamed into place in one step, so that
  // test processes running at the same time (ctest -j, other build trees) never see half a
  // clip; two of them making the same clip at once both write a whole one.
  const fs::path partial = folder / (std::string(recipe.name) + "-" + key + "-" +
                                     std::to_string(::getpid()) + recipe.suffix);
  const std::string ffmpeg = "ffmpeg -hide_banner -loglevel error -y ";
  const std::string encode = ffmpeg + "-f lavfi -i " + ShellQuote(source) + " -frames:v " +
                             std::to_string(recipe.frames) + " " + recipe.encoding + " ";
  // Some tags (the rotation) are written only when the stream is copied.
  const fs::path encoded = partial.string() + ".encoded" + recipe.suffix;
  const std::string command = *recipe.remux == 0
                                  ? encode + ShellQuote(partial)
                                  : encode + ShellQuote(encoded) + " && " + ffmpeg + "-i " +
                                        ShellQuote(encoded) + " -c copy " + recipe.remux + " " +
                                        ShellQuote(partial) + " && rm " + ShellQuote(encoded);
  if (std::system(command.c_str()) != 0) {
    std::cerr << "ffmpeg failed: " << command << "\n";
    return {};
  }
  fs::rename(partial, clip);
  return clip;
}

// Brightness of a 4 x 4 block of the pattern, found in a frame that shows the pattern turned
// counterclockwise by quarter turns.
inline int PatternBrightness(const VideoFrame& frame, int px, int py, int quarterTurns) {
  int sum = 0;
  for (int dy = 0; dy < 4; ++dy) {
    for (int dx = 0; dx < 4; ++dx) {
      const int x = px + dx;
      const int y = py + dy;
      int fx = x;
      int fy = y;
      if (quarterTurns == 1) fx = y, fy = kPatternWidth - 1 - x;
      if (quarterTurns == 2) fx = kPatternWidth - 1 - x, fy = kPatternHeight - 1 - y;
      if (quarterTurns == 3) fx = kPatternHeight - 1 - y, fy = x;
      const std::uint32_t p = frame.Pixel(fx, fy);
      sum += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff);
    }
  }
  return sum / 48;
}

// The number a frame carries; -1 when the frame does not show the pattern upright.
inline int ReadFrameNumber(const VideoFrame& frame, int quarterTurns = 0) {
  const bool sideways = quarterTurns % 2 == 1;
  if (frame.width != (sideways ? kPatternHeight : kPatternWidth) ||
      frame.height != (sideways ? kPatternWidth : kPatternHeight)) {
    return -1;
  }
  for (int px : {8, 120, 232}) {
    if (PatternBrightness(frame, px, 104, quarterTurns) > 64) return -1;  // lower half black
  }
  int number = 0;
  for (int bit = 0; bit < 16; ++bit) {
    if (PatternBrightness(frame, bit * 16 + 6, 34, quarterTurns) > 128) number |= 1 << bit;
  }
  return number;
}

}  // namespace lumbatec::test
