/*
 * Lets the user edit the controller's options form in a fixed-size modal dialog. The constructor
 * builds three groups of option buttons on the left and the save and image groups on the right,
 * then ShowForm copies controller_.Options() into every control. StoreForm copies the controls
 * back into controller_.MutableOptions(). While the dialog is open, the video-capture check, the
 * device box, the camera-angle arrows and the file-reference button call the controller through
 * Forward. Decide runs AcceptOptions before the dialog closes, and cancelling runs CancelOptions.
 * Each button group numbers its buttons from 1, and the form's integer fields hold those numbers.
 */
#include "main_window/qt/options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "main_window/main_controller.h"
#include "main_window/qt/spin_box_field.h"

namespace lumbatec {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A frame holding option buttons, one per caption, with ids 1, 2, 3 ... in that order.
QGroupBox* OptionGroup(const char* title,
                       std::initializer_list<std::pair<const char*, const char*>> options,
                       QButtonGroup*& group, QWidget* owner, bool across = false) {
  auto* frame = new QGroupBox(QString::fromUtf8(title));
  // across lays the buttons out side by side, and the trailing stretch keeps them packed to the
  // left.
  QBoxLayout* layout = across ? static_cast<QBoxLayout*>(new QHBoxLayout(frame))
                              : static_cast<QBoxLayout*>(new QVBoxLayout(frame));
  // The group is owned by the dialog, not by the frame; the frame has no parent until a layout
  // takes it in.
  group = new QButtonGroup(owner);
  int id = 1;
  for (const auto& [name, caption] : options) {
    auto* button = new QRadioButton(QString::fromUtf8(caption));
    button->setObjectName(QString::fromLatin1(name));
    // The ids start at 1, so checkedId gives 1 for the first caption and -1 when no button is
    // checked.
    group->addButton(button, id++);
    layout->addWidget(button);
  }
  if (across) layout->addStretch();
  return frame;
}

// An id that has no button in the group, such as 0 or -1, leaves the current check as it is.
void Choose(QButtonGroup* group, int id) {
  if (QAbstractButton* button = group->button(id)) button->setChecked(true);
}

SelectAllLineEdit* TextBox(const char* name) {
  auto* box = new SelectAllLineEdit;
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// Always clears and refills the box; an index of -1 leaves no entry selected.
void SetEntries(QComboBox* box, const ComboBoxState& state) {
  box->clear();
  for (const std::string& entry : state.entries) box->addItem(Q(entry));
  box->setCurrentIndex(state.index);
}

}  // namespace

// captureDevices is moved into devices_ and handed to the controller whenever the video-capture
// box is clicked.
OptionsDialog::OptionsDialog(MainController& controller, std::vector<std::string> captureDevices,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      controller_(controller),
      devices_(std::move(captureDevices)) {
  setObjectName(QStringLiteral("frmOption"));
  setWindowTitle(QStringLiteral("設定"));
  auto* columns = new QHBoxLayout;
  columns->addWidget(MakeLeftColumn());
  auto* right = new QVBoxLayout;
  right->addWidget(MakeSaveGroup());
  right->addWidget(MakeImageGroup());
  columns->addLayout(right);

  auto* cmdExec = new QPushButton(QStringLiteral("決定"));
  cmdExec->setObjectName(QStringLiteral("cmdExec"));
  // As the default button, cmdExec also answers Enter.
  cmdExec->setDefault(true);
  auto* cmdCancel = new QPushButton(QStringLiteral("キャンセル"));
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdExec);
  buttons->addWidget(cmdCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(buttons);
  // ShowForm needs every control in place, so it runs after both columns are built.
  ShowForm();
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Decide goes through Accept, so the controller's AcceptOptions runs before the dialog closes.
  connect(cmdExec, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(chkUseVC_, &QCheckBox::clicked, this,
          [this](bool on) { Forward([&] { controller_.OnUseVideoCapture(on, devices_); }); });
  connect(cmbDevice_, &QComboBox::activated, this,
          [this](int i) { Forward([&] { controller_.OnDeviceChosen(i); }); });
  // Only the arrows are wired to the controller; text typed in txtCAng_ reaches the form through
  // StoreForm.
  connect(txtCAng_->Arrows(), &SpinArrows::stepped, this, [this](int d) {
    Forward(
        [&] { controller_.OnCameraAngleSpin(d > 0 ? SpinDirection::Up : SpinDirection::Down); });
  });

  // adjustSize runs first so that rect() has the final size; the dialog's centre is then moved
  // onto the centre of the screen's free area. Without a screen, the position is left as it is.
  if (const QScreen* screen = this->screen()) {
    adjustSize();
    move(screen->availableGeometry().center() - rect().center());
  }
}

// The order of captions gives the ids: the criterion and graph groups run from 1 to 3, and the
// anthropometry group from 1 to 2.
QWidget* OptionsDialog::MakeLeftColumn() {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(OptionGroup("腰部椎間板圧迫力判定基準",
                                {{"opPressEv", "3.4kN"},
                                 {"opPressEv1", "Jagerの判定基準"},
                                 {"opPressEv2", "Genaidyの判定基準"}},
                                criterion_, this));
  layout->addWidget(OptionGroup("デフォルト表示グラフ",
                                {{"opG2mode1", "関節モーメント受容率"},
                                 {"opG2mode2", "必要筋力％ＭＶＣ"},
                                 {"opG2mode3", "保持可能時間"}},
                                graph_, this));
  layout->addWidget(OptionGroup("体格データ推定式",
                                {{"opAnthro1", "固定値"}, {"opAnthro2", "精密推定式"}},
                                anthropometry_, this));
  layout->addStretch();
  return column;
}

QWidget* OptionsDialog::MakeSaveGroup() {
  auto* frame = new QGroupBox(QStringLiteral("パラメータ保存"));
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(new QLabel(QStringLiteral("デフォルト姿勢パラメータ保存ファイル名")));
  auto* pathRow = new QHBoxLayout;
  txtPdtFileName_ = TextBox("txtPdtFileName");
  txtPdtFileName_->setMinimumWidth(320);
  auto* cmdFileRef = new QPushButton(QStringLiteral("参照"));
  cmdFileRef->setObjectName(QStringLiteral("cmdFileRef"));
  pathRow->addWidget(txtPdtFileName_, 1);
  pathRow->addWidget(cmdFileRef);
  layout->addLayout(pathRow);
  layout->addWidget(OptionGroup("保存オプション１：追加保存の場所",
                                {{"opSaveOp11", "現No.の前"}, {"opSaveOp12", "現No.の後ろ"}},
                                addPosition_, this, true));
  layout->addWidget(OptionGroup("保存オプション２：計算値の保存",
                                {{"opSaveOp21", "保存しない"}, {"opSaveOp22", "保存する"}},
                                saveResults_, this, true));
  layout->addWidget(OptionGroup("保存オプション３：パラメータファイルの保存",
                                {{"opSaveOp31", "逐次保存"}, {"opSaveOp32", "一括保存"}},
                                savePolicy_, this, true));
  connect(cmdFileRef, &QPushButton::clicked, this,
          [this] { Forward([&] { controller_.OnOptionsFileRef(); }); });
  return frame;
}

QWidget* OptionsDialog::MakeImageGroup() {
  auto* frame = new QGroupBox(QStringLiteral("画像解析"));
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel(QStringLiteral("画像ファイルディレクトリ")), 0, 0, 1, 3);
  txtDGFilePath_ = TextBox("txtDGFilePath");
  grid->addWidget(txtDGFilePath_, 1, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("基本姿勢")), 2, 0);
  cmbBFrame_ = new QComboBox;
  cmbBFrame_->setObjectName(QStringLiteral("cmbBFrame"));
  grid->addWidget(cmbBFrame_, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("カメラアングル（度）")), 3, 0);
  txtCAng_ = new SpinBoxField;
  txtCAng_->Edit()->setObjectName(QStringLiteral("txtCAng"));
  txtCAng_->Arrows()->setObjectName(QStringLiteral("udCAng"));
  // The angle field is fixed at 90 pixels wide, with its edit's preferred height.
  txtCAng_->setFixedSize(90, txtCAng_->Edit()->sizeHint().height());
  grid->addWidget(txtCAng_, 3, 1);
  grid->addWidget(new QLabel(QStringLiteral("（９０度は真横から）")), 3, 2);
  grid->addWidget(OptionGroup("基本姿勢方向", {{"opBFrameR", "右向き"}, {"opBFrameL", "左向き"}},
                              facing_, this, true),
                  4, 0, 1, 3);
  chkUseVC_ = new QCheckBox(QStringLiteral("ビデオキャプチャの利用"));
  chkUseVC_->setObjectName(QStringLiteral("chkUseVC"));
  grid->addWidget(chkUseVC_, 5, 0, 1, 3);
  cmbDevice_ = new QComboBox;
  cmbDevice_->setObjectName(QStringLiteral("cmbDevice"));
  grid->addWidget(cmbDevice_, 6, 0, 1, 3);
  return frame;
}

// Writes each control into the controller's form. A group with nothing checked stores -1, and
// facingRight is true only for id 1. The video-capture box and the device box are not written
// here; they reach the controller through their own calls.
void OptionsDialog::StoreForm() {
  OptionsForm& o = controller_.MutableOptions();
  o.criterion = criterion_->checkedId();
  o.graph = graph_->checkedId();
  o.anthropometry = anthropometry_->checkedId();
  o.txtPdtFileName = txtPdtFileName_->text().toStdString();
  o.addPosition = addPosition_->checkedId();
  o.saveResults = saveResults_->checkedId();
  o.savePolicy = savePolicy_->checkedId();
  o.txtDGFilePath = txtDGFilePath_->text().toStdString();
  o.cmbBFrame.index = cmbBFrame_->currentIndex();
  o.txtCAng = txtCAng_->Edit()->text().toStdString();
  o.facingRight = facing_->checkedId() == 1;
}

void OptionsDialog::ShowForm() {
  const OptionsForm& o = controller_.Options();
  // The two blockers silence chkUseVC_ and cmbDevice_ while the form is written. They release when
  // the function returns.
  const QSignalBlocker blockUseVC(chkUseVC_);
  const QSignalBlocker blockDevice(cmbDevice_);
  Choose(criterion_, o.criterion);
  Choose(graph_, o.graph);
  Choose(anthropometry_, o.anthropometry);
  txtPdtFileName_->setText(Q(o.txtPdtFileName));
  Choose(addPosition_, o.addPosition);
  Choose(saveResults_, o.saveResults);
  Choose(savePolicy_, o.savePolicy);
  txtDGFilePath_->setText(Q(o.txtDGFilePath));
  SetEntries(cmbBFrame_, o.cmbBFrame);
  txtCAng_->SetText(Q(o.txtCAng));
  // facingRight maps to id 1 (opBFrameR) and otherwise to id 2 (opBFrameL).
  Choose(facing_, o.facingRight ? 1 : 2);
  chkUseVC_->setChecked(o.chkUseVC.checked);
  chkUseVC_->setEnabled(o.chkUseVC.enabled);
  SetEntries(cmbDevice_, o.cmbDevice);
  cmbDevice_->setEnabled(o.cmbDeviceEnabled);
}

// AcceptOptions runs through Forward, and only then does QDialog::accept close the dialog.
void OptionsDialog::Accept() {
  Forward([&] { controller_.AcceptOptions(); });
  QDialog::accept();
}

// QDialog routes Escape and closing the window to reject(), so each way of leaving without Decide
// runs CancelOptions.
void OptionsDialog::reject() {
  controller_.CancelOptions();
  QDialog::reject();
}

}  // namespace lumbatec
