#include "digitizer/qt/video_frame_reader.h"

#include <memory>

namespace lumbatec {

VideoFrameReader::VideoFrameReader() { thread_.setMaxThreadCount(1); }

// The pool waits for a read that is running; its result is then dropped with this object.
VideoFrameReader::~VideoFrameReader() { thread_.waitForDone(); }

void VideoFrameReader::Read(std::function<FrameRead()> read, std::function<void(FrameRead)> done) {
  thread_.start([this, read = std::move(read), done = std::move(done)] {
    auto result = std::make_shared<FrameRead>(read());
    QMetaObject::invokeMethod(
        this, [done, result] { done(std::move(*result)); }, Qt::QueuedConnection);
  });
}

}  // namespace lumbatec
