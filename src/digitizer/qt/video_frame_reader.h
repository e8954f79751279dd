// Reads video frames on a thread of its own, one after another, and hands each result back
// on the window's thread. Results still on their way when the reader is destroyed are
// dropped.
#pragma once

#include <QObject>
#include <QThreadPool>

#include <functional>

#include "digitizer/video_player.h"

namespace lumbatec {

class VideoFrameReader : public QObject {
  Q_OBJECT
 public:
  VideoFrameReader();
  ~VideoFrameReader() override;

  void Read(std::function<FrameRead()> read, std::function<void(FrameRead)> done);

 private:
  QThreadPool thread_;
};

}  // namespace lumbatec
