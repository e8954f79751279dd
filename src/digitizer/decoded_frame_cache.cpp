/*
 * Keeps decoded frames with a least-recently-used rule. Every Put and every Find hit stamps the
 * entry with a new value of the shared clock_ counter. When the cache is full, the entry with the
 * smallest stamp is evicted. Entries are scanned linearly, which suits the capacity of at most 64.
 * SetBudget empties the cache, so the entries never outnumber the new capacity.
 */
#include "digitizer/decoded_frame_cache.h"

#include <algorithm>

namespace lumbatec {

void DecodedFrameCache::SetBudget(std::size_t bytes, std::size_t bytesPerFrame) {
  // bytesPerFrame is treated as at least 1 so the division cannot be by zero. For example, a 100
  // MB budget at 8 MB per frame gives 12 frames, while 1 MB at 8 MB gives 0, which is raised to 2.
  capacity_ = std::clamp<std::size_t>(bytes / std::max<std::size_t>(1, bytesPerFrame), 2, 64);
  entries_.clear();
}

const AVFrame* DecodedFrameCache::Find(int frame) {
  for (Entry& e : entries_) {
    if (e.frame == frame) {
      e.lastUse = ++clock_;
      return e.decoded.get();
    }
  }
  return nullptr;
}

// av_frame_clone makes a new reference that the cache owns through FramePtr. If cloning fails,
// nothing is stored and the cache is left unchanged.
void DecodedFrameCache::Put(int frame, const AVFrame& decoded) {
  FramePtr copy(av_frame_clone(&decoded));
  if (!copy) return;  // out of memory: the frame is decoded again when asked for
  for (Entry& e : entries_) {
    if (e.frame == frame) {
      // A frame that is already cached is replaced in place. Its old reference is released when
      // FramePtr is overwritten, so no eviction is needed.
      e = Entry{frame, ++clock_, std::move(copy)};
      return;
    }
  }
  // At most one entry is evicted per Put. That is enough, because size only grows by one at a time
  // and SetBudget clears on any capacity change.
  if (entries_.size() >= capacity_) {
    const auto oldest =
        std::min_element(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    entries_.erase(oldest);
  }
  entries_.push_back(Entry{frame, ++clock_, std::move(copy)});
}

}  // namespace lumbatec
