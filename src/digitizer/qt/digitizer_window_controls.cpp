// The controls of the digitizer window at their design places (twips): the picture frame on
// top; below it the base posture and the camera angle, the video settings and the column of
// command buttons; at the bottom the player's controls, the frame label and the status line.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>

#include "digitizer/qt/digitizer_window.h"
#include "digitizer/qt/picture_area.h"

namespace lumbatec {

void DigitizerWindow::Place(QWidget* widget, double left, double top, double width, double height) {
  // Only records the rectangle; resizeEvent sets the real geometry from it. Placing a widget again
  // replaces its rectangle.
  places_[widget] = QRectF(left, top, width, height);
}

QPushButton* DigitizerWindow::Button(const char* name, const char* caption, const char* tip) {
  // Parented to the window, which owns it; the name is Latin-1, while captions and tips are UTF-8.
  auto* button = new QPushButton(QString::fromUtf8(caption), this);
  button->setObjectName(QString::fromLatin1(name));
  // A null tip leaves the button without a tool tip.
  if (tip) button->setToolTip(QString::fromUtf8(tip));
  return button;
}

void DigitizerWindow::BuildControls() {
  DigitizerController& c = controller_;
  // The picture area talks to the controller directly, which is why the window syncs after mouse
  // edits.
  w_.picture = new PictureArea(c, this);
  Place(w_.picture, 60, 60, kPictureFrameWidth, kPictureFrameHeight);

  auto* label2 = new QLabel(QStringLiteral("基本姿勢"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  Place(label2, 60, 4200, 1500, 240);
  w_.cmbBFrame = new QComboBox(this);
  w_.cmbBFrame->setObjectName(QStringLiteral("cmbBFrame"));
  w_.cmbBFrame->setToolTip(QStringLiteral("基本姿勢フレームを選択します"));
  // Items follow kBasePostureNames, so the item index is the base frame index 0..3 that the
  // controller receives.
  for (const char* name : kBasePostureNames) w_.cmbBFrame->addItem(QString::fromUtf8(name));
  Place(w_.cmbBFrame, 60, 4450, 1500, 320);
  // activated fires only for the analyst's choice, not when Sync sets the index, so a sync does
  // not call the controller again.
  connect(w_.cmbBFrame, &QComboBox::activated, this,
          [this](int index) { Forward([&] { controller_.OnBasePostureChosen(index); }); });

  auto* label1 = new QLabel(QStringLiteral("アングル(度)"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  Place(label1, 60, 4860, 1500, 240);
  w_.txtCAng = new QLineEdit(this);
  w_.txtCAng->setObjectName(QStringLiteral("txtCAng"));
  Place(w_.txtCAng, 60, 5110, 900, 320);
  // textEdited fires only for typing, not for the setText done by Sync.
  connect(w_.txtCAng, &QLineEdit::textEdited, this, [this](const QString& text) {
    Forward([&] { controller_.OnCameraAngleEdited(text.toStdString()); });
  });
  const auto arrow = [this](const char* name, Qt::ArrowType type, SpinDirection direction) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setArrowType(type);
    b->setToolTip(QStringLiteral("視線方向を指定します"));
    // Holding a button repeats its clicks, each one a separate spin followed by a sync.
    b->setAutoRepeat(true);
    connect(b, &QToolButton::clicked, this,
            [this, direction] { Forward([&] { controller_.OnCameraAngleSpin(direction); }); });
    return b;
  };
  w_.udCAngUp = arrow("udCAngUp", Qt::UpArrow, SpinDirection::Up);
  w_.udCAngDown = arrow("udCAngDown", Qt::DownArrow, SpinDirection::Down);
  // The two arrows split the 320-twip height of the text box, 160 each, at 5110 and 5270.
  Place(w_.udCAngUp, 960, 5110, 270, 160);
  Place(w_.udCAngDown, 960, 5270, 270, 160);

  w_.cmdRL = Button("cmdRL", "左右反転", "姿勢フレームを反転します");
  Place(w_.cmdRL, 60, 5600, 1500, 380);
  connect(w_.cmdRL, &QPushButton::clicked, this,
          [this] { Forward([&] { controller_.OnFlip(); }); });

  BuildVideoSettings();
  BuildCommandButtons();
  BuildPlayerControls();
}

void DigitizerWindow::BuildVideoSettings() {
  w_.Frame1 = new QGroupBox(QStringLiteral("ビデオ設定"), this);
  w_.Frame1->setObjectName(QStringLiteral("Frame1"));
  // The buttons and the combo are children of the window laid over the group box's rectangle, and
  // they are made after it so they draw on top.
  Place(w_.Frame1, 1680, 4170, 1740, 1810);
  w_.cmdVFormat = Button("cmdVFormat", "画面", "キャプチャ画面を設定します");
  Place(w_.cmdVFormat, 1800, 4500, 720, 380);
  connect(w_.cmdVFormat, &QPushButton::clicked, this,
          [this] { Forward([&] { controller_.OnFormatSettings(); }); });
  w_.cmdVInput = Button("cmdVInput", "入力", "キャプチャ信号入力先を指定します");
  Place(w_.cmdVInput, 2580, 4500, 720, 380);
  connect(w_.cmdVInput, &QPushButton::clicked, this,
          [this] { Forward([&] { controller_.OnSourceSettings(); }); });
  w_.cmbDevice = new QComboBox(this);
  w_.cmbDevice->setObjectName(QStringLiteral("cmbDevice"));
  w_.cmbDevice->setToolTip(QStringLiteral("キャプチャデバイスを指定します"));
  Place(w_.cmbDevice, 1800, 5050, 1500, 320);
  connect(w_.cmbDevice, &QComboBox::activated, this,
          [this](int index) { Forward([&] { controller_.OnDeviceChosen(index); }); });
}

void DigitizerWindow::BuildCommandButtons() {
  struct Command {
    QPushButton** button;
    const char* name;
    const char* caption;
    const char* tip;
    void (DigitizerController::*handler)();
  };
  // The table's order is the column's order from top to bottom.
  const Command commands[] = {
      {&w_.cmdDGFSet, "cmdDGFSet", "ファイル読込", "表示するイメージファイルを指定します",
       &DigitizerController::OnOpenFile},
      {&w_.cmdImgSave, "cmdImgSave", "イメージ保存", "現在表示されているイメージを保存します",
       &DigitizerController::OnSaveImage},
      {&w_.cmdVC, "cmdVC", "ビデオ入力", "ビデオ入力・キャプチャをします",
       &DigitizerController::OnVideoInput},
      {&w_.cmdExec, "cmdExec", "決\u3000定", "姿勢パラメータを決定します",
       &DigitizerController::OnDecide},
      {&w_.cmdExecSave, "cmdExecSave", "決定＆保存", "姿勢パラメータを決定・保存します",
       &DigitizerController::OnDecideAndSave},
  };
  // Rows are 360 twips apart with buttons 340 high, a gap of 20: 4200, 4560, 4920, 5280 and 5640,
  // then the closing button at 6000.
  double top = 4200;
  for (const Command& command : commands) {
    *command.button = Button(command.name, command.caption, command.tip);
    Place(*command.button, 3540, top, 1770, 340);
    // The member pointer is copied into the lambda because the command table is local.
    const auto handler = command.handler;
    connect(*command.button, &QPushButton::clicked, this,
            [this, handler] { Forward([&] { (controller_.*handler)(); }); });
    top += 360;
  }
  w_.cmdCancel = Button("cmdCancel", "終\u3000了", "この画面を閉じます");
  Place(w_.cmdCancel, 3540, top, 1770, 340);
  // The closing button and Escape call Close directly; Close already forwards to the controller
  // and syncs.
  connect(w_.cmdCancel, &QPushButton::clicked, this, [this] { Close(); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { Close(); });
}

void DigitizerWindow::BuildPlayerControls() {
  struct Control {
    const char* name;
    const char* caption;
  };
  // No handlers are connected here; ConnectPlayerControls wires these buttons.
  const Control controls[] = {{"cmdTop", "先頭"},     {"cmdBFrame", "前フレーム"},
                              {"cmdRPlay", "逆再生"}, {"cmdStopPause", "停止"},
                              {"cmdPlay", "再生"},    {"cmdNFrame", "次フレーム"},
                              {"cmdBottom", "最後"}};
  double left = 60;
  for (const Control& control : controls) {
    QPushButton* button = Button(control.name, control.caption, nullptr);
    // As wide as the caption: 180 twips a character and a margin.
    const double width = QString::fromUtf8(control.caption).size() * 180 + 150;
    Place(button, left, 6360, width, 300);
    left += width + 20;
    w_.player.push_back(button);
  }
  w_.hsFramePosition = new QScrollBar(Qt::Horizontal, this);
  w_.hsFramePosition->setObjectName(QStringLiteral("hsFramePosition"));
  // Starts 20 twips below the player buttons, which end at 6360 + 300 = 6660.
  Place(w_.hsFramePosition, 60, 6680, 5250, 150);
  // The frame label of a long clip takes most of the width: the status line goes below it.
  // Each row is as high as a line of the window's font.
  w_.lblFramePosition = new QLabel(this);
  w_.lblFramePosition->setObjectName(QStringLiteral("lblFramePosition"));
  Place(w_.lblFramePosition, 60, 6850, 5250, 270);
  w_.lblAviStatus = new QLabel(this);
  w_.lblAviStatus->setObjectName(QStringLiteral("lblAviStatus"));
  // The status line ends at 7390, just inside the design height of 7420.
  Place(w_.lblAviStatus, 60, 7120, 5250, 270);
  // Runs after every player widget exists, since it connects all of them.
  ConnectPlayerControls();
}

}  // namespace lumbatec
