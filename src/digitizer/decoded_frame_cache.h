// The most recently decoded frames of a clip, by frame number, so that stepping back a few
// frames needs no new decoding. Internal to the FFmpeg video source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "digitizer/ffmpeg_clip.h"

namespace lumbatec {

class DecodedFrameCache {
 public:
  // Keeps as many frames as fit in the byte budget, at least 2 and at most 64.
  void SetBudget(std::size_t bytes, std::size_t bytesPerFrame);

  // The frame, or null; a hit counts as a use.
  const AVFrame* Find(int frame);
  // Stores a reference to the decoded frame, dropping the least recently used beyond capacity.
  void Put(int frame, const AVFrame& decoded);
  void Clear() { entries_.clear(); }
  std::size_t Capacity() const { return capacity_; }

 private:
  struct Entry {
    int frame;
    std::uint64_t lastUse;
    FramePtr decoded;
  };
  std::vector<Entry> entries_;
  std::size_t capacity_ = 2;
  std::uint64_t clock_ = 0;
};

}  // namespace lumbatec
