/*
 * Holds the range dialog, the overwrite question and the run of the video pose job.
 * RunPoseVideoJob decodes and estimates on a std::thread while the calling thread runs a local
 * event loop; each result is posted as a queued call to a QObject on the calling thread, which
 * stores the frame and updates the progress dialog there. The worker touches neither widgets nor
 * controllers, and cancellation reaches it only through an atomic flag.
 */
#include "digitizer/qt/pose_video_dialog.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFormLayout>
#include <QProgressDialog>
#include <QSpinBox>
#include <atomic>
#include <cmath>
#include <thread>

#include "digitizer/ffmpeg_video_source.h"
#include "workbook/file_access.h"

namespace lumbatec {

std::optional<PoseFrameRange> AskPoseFrameRange(QWidget* parent, int frameCount,
                                                double framesPerSecond) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("frmPoseRange"));
  dialog.setWindowTitle(QStringLiteral("全フレーム推定"));
  const auto spin = [&](const char* name, int minimum, int maximum, int value) {
    auto* box = new QSpinBox(&dialog);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
  };
  // An empty clip still gets the valid range 0 to 0.
  const int last = std::max(0, frameCount - 1);
  QSpinBox* every =
      spin("spnEvery", 1, std::max(1, frameCount), DefaultPoseFrameStep(framesPerSecond));
  QSpinBox* first = spin("spnFirst", 0, last, 0);
  QSpinBox* final = spin("spnLast", 0, last, last);
  auto* form = new QFormLayout(&dialog);
  form->addRow(QStringLiteral("間隔 (フレーム)"), every);
  form->addRow(QStringLiteral("開始フレーム"), first);
  form->addRow(QStringLiteral("終了フレーム"), final);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return PoseFrameRange{first->value(), final->value(), every->value()};
}

ExistingFrameSets AskAboutExistingSets(MainView& view, int count) {
  // A count of zero or less asks nothing and overwrites, as there is nothing to lose.
  if (count <= 0) return ExistingFrameSets::Overwrite;
  const Question question{kProgramName,
                          "推定するフレームと同じ名前のセットが " + std::to_string(count) +
                              " 個あります。\r\nすべて上書きしますか？\r\n"
                              "（「いいえ」ではすべて残します）",
                          true};
  return view.AskYesNo(question) ? ExistingFrameSets::Overwrite : ExistingFrameSets::Keep;
}

std::string PoseProgressText(int done, int total, double elapsedSeconds) {
  std::string text = std::to_string(done) + " / " + std::to_string(total) + " フレーム";
  if (done > 0 && done < total) {
    // The estimate is the average time per frame times the frames left: 12 of 60 done in 6.8 s
    // gives 6.8 / 12 × 48 = 27.2, shown as 27.
    const long left = std::lround(elapsedSeconds / done * (total - done));
    text += "\u3000残り約 " + std::to_string(left) + " 秒";
  }
  return text;
}

PoseVideoOutcome RunPoseVideoJob(QWidget* parent, const PoseVideoJob& job, MainController& main,
                                 const std::function<void()>& afterStore) {
  PoseVideoOutcome outcome;
  const int total = PoseFrameCount(job.range);
  // A maximum of at least 1 avoids a 0 to 0 range, which QProgressDialog shows as a busy
  // indicator.
  QProgressDialog progress(QString(), QStringLiteral("キャンセル"), 0, std::max(total, 1), parent);
  progress.setObjectName(QStringLiteral("frmPoseProgress"));
  progress.setWindowTitle(QStringLiteral("全フレーム推定"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  // Without auto reset, reaching the maximum does not hide or reset the dialog before the outcome
  // is read.
  progress.setAutoReset(false);
  progress.setLabelText(QString::fromStdString(PoseProgressText(0, total, 0)));
  QEventLoop loop;
  QElapsedTimer clock;
  clock.start();
  std::atomic<bool> cancel = false;
  // The worker checks this flag before each frame, so cancelling stops it after the frame it is
  // on.
  QObject::connect(&progress, &QProgressDialog::canceled, [&] { cancel = true; });

  // The worker opens its own decoder and model; every result comes back to this thread.
  QObject receiver;
  // The queued calls run inside loop.exec on this thread; their reference captures stay valid
  // because this function waits for join.
  const auto post = [&receiver](std::function<void()> fn) {
    QMetaObject::invokeMethod(&receiver, std::move(fn), Qt::QueuedConnection);
  };
  std::thread worker([&] {
    Result<std::unique_ptr<FfmpegVideoSource>> video = FfmpegVideoSource::Open(job.videoPath);
    Result<PoseModel> model = LoadPoseModel(PathFromUtf8(job.modelPath));
    if (!video.IsOk() || !model.IsOk()) {
      const std::string message = !video.IsOk() ? video.Message() : model.Message();
      // The message is copied into the call because the worker's local is gone by the time it
      // runs.
      post([&, message] { outcome.message = message; });
    } else {
      PoseVideoRun run(*video.Value(), model.Value(), job.range);
      while (!run.Finished() && !cancel) {
        const ProposedVideoFrame frame = run.Next();
        // The frame is copied into the call, so the worker can go on to the next one at once.
        post([&, frame] {
          ++outcome.done;
          const Result<bool> stored =
              StoreProposedFrame(main, frame, job.cameraAngle, job.existing);
          if (stored.IsOk() && stored.Value()) {
            ++outcome.stored;
            afterStore();
          }
          if (progress.wasCanceled()) cancel = true;
          progress.setValue(outcome.done);
          progress.setLabelText(QString::fromStdString(
              PoseProgressText(outcome.done, total, clock.elapsed() / 1000.0)));
        });
      }
    }
    post([&] { loop.quit(); });
  });
  loop.exec();  // the worker's last post ends it, after every frame it posted
  // Joining after the loop is safe: the quit is the worker's last post, so the thread is finishing
  // or has finished.
  worker.join();
  outcome.cancelled = cancel;
  return outcome;
}

}  // namespace lumbatec
