/*
 * Wraps one Qt camera behind the capture device interface. Select rebuilds the camera for the
 * chosen video input and attaches it to the capture session. The session's video sink hands each
 * frame to the handler set up in the constructor, which keeps it as lastFrame_ and calls onFrame.
 * SetPreview starts or stops the camera, SaveFrame writes the last kept frame as BMP, and the two
 * dialogs change the selected camera's format or its exposure and colour temperature. The methods
 * that use the camera do nothing while none is selected.
 */
#include "digitizer/qt/camera_capture.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMediaDevices>
#include <QSlider>
#include <QVideoFrame>

namespace lumbatec {
namespace {

// Gives text such as "1920 × 1080  30 fps"; the rate keeps at most four significant digits ('g',
// 4), so 29.97 stays 29.97 and 30.0 prints as 30.
QString FormatText(const QCameraFormat& f) {
  return QStringLiteral("%1 × %2  %3 fps")
      .arg(f.resolution().width())
      .arg(f.resolution().height())
      .arg(f.maxFrameRate(), 0, 'g', 4);
}

// Runs a small dialog of settings; true when the analyst pressed OK.
bool RunSettingsDialog(QDialog& dialog, QFormLayout* form) {
  // The buttons become a row of the caller's form, which the dialog owns, so they go away with the
  // dialog.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  // Blocks until OK (accept) or Cancel or closing (reject).
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

CameraCapture::CameraCapture(QWidget* dialogParent) : dialogParent_(dialogParent) {
  session_.setVideoSink(&sink_);
  connect(&sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
    lastFrame_ = frame.toImage();
    if (onFrame) onFrame();
  });
}

// The session lets go of the camera before the members are destroyed: the session first, the
// camera last.
CameraCapture::~CameraCapture() { session_.setCamera(nullptr); }

// The names come in the system's order, and Select reads the inputs again and indexes that same
// order.
std::vector<std::string> CameraCapture::DeviceNames() {
  std::vector<std::string> names;
  for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
    names.push_back(device.description().toStdString());
  }
  return names;
}

CaptureFeatures CameraCapture::Select(int index) {
  const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
  // The old camera is detached from the session before it is destroyed, and its last frame is
  // dropped so SaveFrame cannot write a picture from the previous device; an index out of range,
  // -1 included, leaves no camera and empty features.
  session_.setCamera(nullptr);
  camera_.reset();
  lastFrame_ = QImage();
  if (index < 0 || index >= devices.size()) return {};
  camera_ = std::make_unique<QCamera>(devices[index]);
  session_.setCamera(camera_.get());
  // The format dialog is offered only when the device lists more than one format; a device with a
  // single format gives false.
  return {devices[index].videoFormats().size() > 1, HasSourceControls()};
}

bool CameraCapture::HasSourceControls() const {
  if (!camera_) return false;
  const QCamera::Features f = camera_->supportedFeatures();
  return f.testFlag(QCamera::Feature::ExposureCompensation) ||
         f.testFlag(QCamera::Feature::ColorTemperature);
}

void CameraCapture::SetPreview(bool on) {
  // Activating the camera starts frames flowing into lastFrame_.
  if (camera_) camera_->setActive(on);
}

bool CameraCapture::SaveFrame(const std::string& path) {
  // Returns false while no frame has arrived; the null check comes first, so save is not called
  // then.
  return !lastFrame_.isNull() && lastFrame_.save(QString::fromStdString(path), "BMP");
}

void CameraCapture::ShowFormatDialog() {
  if (!camera_) return;
  QDialog dialog(dialogParent_);
  dialog.setWindowTitle(QStringLiteral("画面"));
  auto* form = new QFormLayout(&dialog);
  auto* formats = new QComboBox;
  const QList<QCameraFormat> offered = camera_->cameraDevice().videoFormats();
  for (const QCameraFormat& f : offered) {
    formats->addItem(FormatText(f));
    // Preselects the format in use; if none matches, the combo keeps its first item, so the index
    // is -1 only when the device lists no formats.
    if (f == camera_->cameraFormat()) formats->setCurrentIndex(formats->count() - 1);
  }
  form->addRow(QStringLiteral("画像サイズ"), formats);
  if (RunSettingsDialog(dialog, form) && formats->currentIndex() >= 0) {
    camera_->setCameraFormat(offered[formats->currentIndex()]);
  }
}

void CameraCapture::ShowSourceDialog() {
  if (!camera_) return;
  QDialog dialog(dialogParent_);
  dialog.setWindowTitle(QStringLiteral("入力"));
  auto* form = new QFormLayout(&dialog);
  auto* exposure = new QSlider(Qt::Horizontal);
  exposure->setRange(-20, 20);
  // The slider works in tenths of the compensation, -20..20 for -2.0..+2.0; the cast truncates,
  // e.g. 0.35 gives 3.
  exposure->setValue(static_cast<int>(camera_->exposureCompensation() * 10));
  exposure->setEnabled(camera_->isExposureModeSupported(camera_->exposureMode()));
  form->addRow(QStringLiteral("露出補正"), exposure);
  auto* temperature = new QSlider(Qt::Horizontal);
  temperature->setRange(2000, 10000);
  // A colour temperature of 0 (Qt's automatic white balance) starts the slider at 6500.
  temperature->setValue(camera_->colorTemperature() > 0 ? camera_->colorTemperature() : 6500);
  form->addRow(QStringLiteral("色温度 (K)"), temperature);
  if (RunSettingsDialog(dialog, form)) {
    // On OK both values are written even if unchanged, so a camera on automatic white balance gets
    // the slider's temperature, 6500 K for example.
    camera_->setExposureCompensation(exposure->value() / 10.0f);
    camera_->setColorTemperature(temperature->value());
  }
}

}  // namespace lumbatec
