/*
 * Builds the fixed-size About dialog and starts the system information viewer from it. The
 * constructor lays out the icon and a column of text above an etched separator, with the
 * disclaimer and the two buttons below it; the widgets pass to the dialog through its layouts.
 * "OK" accepts the dialog, and the system information button calls StartSysInfo, which tries
 * StartSystemInformationViewer and tells the analyst through the MainView when no viewer starts.
 */
#include "main_window/qt/about_box.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "main_window/main_controller.h"
#include "main_window/qt/program_icon.h"

namespace lumbatec {
namespace {

// The object name is set only when one is given, so unnamed lines get none.
QLabel* Label(const QString& text, const char* name = nullptr) {
  auto* label = new QLabel(text);
  if (name) label->setObjectName(QString::fromLatin1(name));
  return label;
}

// The etched separator: a grey line over a white one.
QFrame* Separator() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

// A title bar with only a close box, and a fixed size; no help, minimise or maximise buttons.
AboutBox::AboutBox(MainView& view, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      view_(view) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("Lumbatecについて"));

  auto* picIcon = new QLabel;
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setPixmap(ProgramIconPixmap(48));
  auto* lblTitle = Label(QStringLiteral("roduvo＆rududovuv Lumbatec "), "lblTitle");
  QFont titleFont = lblTitle->font();
  // The title is drawn bold at 1.4 times the dialog's font size, e.g. 9 pt becomes 12.6 pt.
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
  titleFont.setBold(true);
  lblTitle->setFont(titleFont);
  auto* lblVersion =
      Label(QString::fromStdString(MainController::AboutVersionLine()), "lblVersion");

  auto* text = new QVBoxLayout;
  text->addWidget(lblTitle);
  text->addWidget(lblVersion);
  text->addSpacing(8);
  text->addWidget(Label(QStringLiteral("作業姿勢の腰部負担評価プログラム"), "lblDescription"));
  text->addWidget(Label(QStringLiteral("静的な姿勢で荷物を保持し、押し、引くときの")));
  text->addWidget(Label(QStringLiteral("腰部・頸部・各関節の負担を計算し、")));
  text->addWidget(Label(QStringLiteral("作業改善の手がかりを示します。")));
  // The weights of the pose network that "自動推定" uses come with their licence.
  text->addSpacing(8);
  text->addWidget(Label(QStringLiteral("自動推定の姿勢推定モデル: BlazePose\n"
                                       "(Google MediaPipe、Apache License 2.0)\n"
                                       "詳しくは THIRD-PARTY-NOTICES.txt をご覧ください。"),
                        "lblPoseCredit"));

  auto* top = new QHBoxLayout;
  top->addWidget(picIcon, 0, Qt::AlignTop);
  top->addSpacing(12);
  top->addLayout(text, 1);

  auto* lblDisclaimer = Label(QStringLiteral("注意：　計算結果は評価の目安です。作業の安全は\n"
                                             "　　　　専門家の判断とあわせて確かめてください。"),
                              "lblDisclaimer");
  auto* cmdOK = new QPushButton(QStringLiteral("OK"));
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  auto* cmdSysInfo = new QPushButton(QStringLiteral("ｼｽﾃﾑ情報(&S)..."));
  cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
  // Not auto-default, so Enter keeps pressing "OK" even while this button has the focus.
  cmdSysInfo->setAutoDefault(false);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdSysInfo);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblDisclaimer, 1, Qt::AlignBottom);
  bottom->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(Separator());
  layout->addLayout(bottom);
  // The dialog takes the size its contents need and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Enter presses "OK" as the default button; Esc rejects, which closes the box as well.
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
}

// The message is shown only when no viewer could be started.
void AboutBox::StartSysInfo() {
  if (StartSystemInformationViewer()) return;
  view_.ShowMessage({kProgramName, "現時点ではｼｽﾃﾑ情報を使用できません", MessageIcon::None});
}

bool StartSystemInformationViewer() {
  // The viewers of the usual desktops, and the one Windows ships.
  static const char* const viewers[] = {"msinfo32", "hardinfo2", "hardinfo", "kinfocenter",
                                        "xfce4-about"};
  // Tried in list order; the first viewer found on the search path and started detached ends the
  // search, and it runs on after the box is closed.
  for (const char* viewer : viewers) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(viewer));
    // A viewer that is found but fails to start does not stop the search; false comes only after
    // every name has failed.
    if (!path.isEmpty() && QProcess::startDetached(path, {})) return true;
  }
  return false;
}

}  // namespace lumbatec
