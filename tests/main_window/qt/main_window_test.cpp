// The main window mirrors the controller: its events reach the handlers, the program's own
// changes run none, and the boxes it shows carry the right texts and icons.
#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QWheelEvent>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "presentation/display_list.h"
#include "test_window.h"
#include "main_window/qt/graph_widget.h"
#include "main_window/qt/result_window.h"

namespace lumbatec {

// Each slot below is run by QTest with init() before it and cleanup() after it, so every test
// starts from a freshly started window in its own temporary program folder and sees nothing left
// by an earlier test.
class MainWindowTest : public QObject, private WindowFixture {
  Q_OBJECT

 private:
  // Replaces a field's text the way typing does.
  void Type(Field f, const QString& text) {
    QLineEdit* edit = W().Box(f)->Edit();
    edit->setFocus();
    edit->selectAll();
    // An empty text cannot be typed with keyClicks, which would leave the selected old text in
    // place, so Backspace over the selection is what clears the field.
    if (text.isEmpty()) {
      QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
      // Nothing presses Return here, so the new text is typed but not committed; callers press
      // Return or move the focus when they want the calculation to run.
      QTest::keyClicks(edit, text);
    }
  }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    window_ = std::make_unique<TestWindow>(folder_->path());
    W().StartUp();
    W().activateWindow();
    // Key clicks and focus checks only reach the widgets once the window is really active, so a
    // test that cannot get there fails here rather than later.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() {
    // Clearing the flag first means the window is dropped with no unsaved changes outstanding.
    W().Controller().MutableState().Modified = false;
    window_.reset();
  }

  void startUpShowsTheDefaultSetAndItsResults() {
    // These are the values the default set shows right after StartUp, before anything is typed or
    // clicked.
    QCOMPARE(W().Text(Field::Bw), QStringLiteral("65"));
    QCOMPARE(W().Text(Field::Lw), QStringLiteral("25"));
    QVERIFY(!W().Widgets().frmRst->TextBox()->toPlainText().isEmpty());
    QVERIFY(W().Widgets().frmRst->isVisible());
    QVERIFY(W().Widgets().lblFc->text().startsWith(QStringLiteral("Fc =")));
  }

  void spinClickReachesItsHandlerAndRedraws() {
    // The figure and the report are captured before the click so that a changed value in either
    // proves the handler ran and redrew, whatever the exact new output is.
    const std::string figureBefore = DumpDisplayList(W().Widgets().picPS->List());
    const QString reportBefore = W().Widgets().frmRst->TextBox()->toPlainText();
    QToolButton* up = W().Box(Field::T)->Arrows()->UpButton();
    QTest::mouseClick(up, Qt::LeftButton);
    // One click on the up arrow moves the trunk angle from the 40 it starts at to 41, in the
    // widget and in the controller's form alike.
    QCOMPARE(W().Text(Field::T), QStringLiteral("41"));
    QCOMPARE(S().form.Text(Field::T), std::string("41"));
    QVERIFY(DumpDisplayList(W().Widgets().picPS->List()) != figureBefore);
    QVERIFY(W().Widgets().frmRst->TextBox()->toPlainText() != reportBefore);
    // The focus ends in the field's own edit box, not on the arrow button that was clicked.
    QCOMPARE(W().focusWidget(), static_cast<QWidget*>(W().Box(Field::T)->Edit()));
  }

  void enterInAFieldRecalculatesAndRederivesTheLumbarAngle() {
    Type(Field::T, QStringLiteral("45"));
    QCOMPARE(W().Text(Field::Rh), QStringLiteral("100"));  // typing alone calculates nothing
    QTest::keyClick(W().Box(Field::T)->Edit(), Qt::Key_Return);
    QCOMPARE(W().Text(Field::Rh), QStringLiteral("95"));  // 90 - 45 - 80 + 130
  }

  void leavingAnEditedFieldCommitsIt() {
    Type(Field::K, QStringLiteral("120"));
    W().Box(Field::Lw)->Edit()->setFocus();
    // Moving the focus elsewhere commits the typed 120 without any Return key.
    QCOMPARE(W().Text(Field::Rh), QStringLiteral("90"));  // 90 - 40 - 80 + 120
  }

  void aClickWhileTheProgramIsBusyIsIgnoredAndUndone() {
    // While UiReady is false the click reaches the handler but is refused, and the radio buttons
    // are put back to male as well as the state staying male.
    W().Controller().MutableState().UiReady = false;
    QTest::mouseClick(W().Widgets().opFemale, Qt::LeftButton);
    QVERIFY(S().form.male);
    QVERIFY(W().Widgets().opMale->isChecked());
    W().Controller().MutableState().UiReady = true;
    QTest::mouseClick(W().Widgets().opFemale, Qt::LeftButton);
    QVERIFY(!S().form.male);
  }

  void theProgramsOwnChangesRunNoHandler() {
    // Three added sets give the scroll bar room to move, so a jump to either end changes its
    // value.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(W().Widgets().cmdParaAddSave, Qt::LeftButton);
    QCOMPARE(S().list.Count(), 3);
    QScrollBar* scroll = W().Widgets().hsPara;
    QSignalSpy scrolled(scroll, &QScrollBar::valueChanged);
    QSignalSpy gp2(W().Widgets().cmbGP2, &QComboBox::currentIndexChanged);
    const int before = scroll->value();
    // Choosing the end the bar is not at guarantees a move whatever set is current after the adds.
    Trigger(before == 1 ? "BottomPara" : "TopPara");
    QVERIFY(scroll->value() != before);
    // The bar moved but emitted no valueChanged, so the program's own update raised no signal that
    // could start a handler.
    QCOMPARE(scrolled.count(), 0);
    Trigger("TPSitting");  // shortens the second-contact box
    QCOMPARE(W().Widgets().cmbGP2->count(), 6);
    // The box was refilled with 6 entries without any currentIndexChanged, for the same reason.
    QCOMPARE(gp2.count(), 0);
  }

  void theScrollBarShowsTheChosenSet() {
    for (int i = 0; i < 2; ++i) QTest::mouseClick(W().Widgets().cmdParaAddSave, Qt::LeftButton);
    // Unlike the program's own moves, a setValue here behaves like the user dragging the bar: the
    // handler makes set 2 current and the label follows.
    W().Widgets().hsPara->setValue(2);
    QCOMPARE(S().list.current, 2);
    QCOMPARE(W().Widgets().lblCRec->text(), QStringLiteral("2"));
  }

  void failedRecalculationWarnsAndFocusesTheField() {
    Type(Field::Nk, QString());
    W().Box(Field::Lw)->Edit()->setFocus();  // leaving it recalculates silently
    QVERIFY(W().boxes.empty());
    Trigger("ReCalc");
    // Only the explicit ReCalc command shows the warning, exactly one box; the silent
    // recalculation before it added none.
    QCOMPARE(W().boxes.size(), size_t{1});
    QCOMPARE(W().boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(W().boxes[0].title, QStringLiteral("頸前傾角設定エラー"));
    QCOMPARE(W().boxes[0].text, QStringLiteral("正しい数値を入力してください！"));
    // The empty neck field gets the focus back, and the report, both force labels and the figure
    // are emptied to their bare names.
    QCOMPARE(W().focusWidget(), static_cast<QWidget*>(W().Box(Field::Nk)->Edit()));
    QVERIFY(W().Widgets().frmRst->TextBox()->toPlainText().isEmpty());
    QCOMPARE(W().Widgets().lblFc->text(), QStringLiteral("Fc"));
    QCOMPARE(W().Widgets().lblFrc->text(), QStringLiteral("Frc"));
    QCOMPARE(W().Widgets().picFc->List().items.size(), size_t{0});
  }

  // Issue 8: a value far outside the model's range shows no result, the box is framed
  // and the status line says why, without a dialog, until the box is corrected.
  void aFailedBoxIsFramedAndNamedInTheStatusLineUntilCorrected() {
    auto* status = W().findChild<QLabel*>(QStringLiteral("lblStatus"));
    QVERIFY(status);
    QLineEdit* age = W().Box(Field::Age)->Edit();
    // The text parses as a number, so the failure comes from the range check, not from reading the
    // text.
    Type(Field::Age, QStringLiteral("1e300"));
    QTest::keyClick(age, Qt::Key_Return);
    QCOMPARE(status->text(),
             QStringLiteral("年齢設定エラー：年齢(歳)は0より大きく150以下の数値で入力してください"));
    // The edit's tooltip carries the same message as the status line, and a border style marks the
    // box.
    QCOMPARE(age->toolTip(), status->text());
    QVERIFY(age->styleSheet().contains(QStringLiteral("border")));
    QCOMPARE(W().Widgets().lblFc->text(), QStringLiteral("Fc"));
    QVERIFY(W().Widgets().frmRst->TextBox()->toPlainText().isEmpty());
    QVERIFY(W().boxes.empty());
    // A valid age clears the status line and the style and brings the result back, again without
    // any dialog.
    Type(Field::Age, QStringLiteral("31"));
    QTest::keyClick(age, Qt::Key_Return);
    QVERIFY(status->text().isEmpty());
    QVERIFY(age->styleSheet().isEmpty());
    QVERIFY(W().Widgets().lblFc->text().startsWith(QStringLiteral("Fc =")));
  }

  // What the Japanese input method commits when the digits are typed with it on.
  void fullWidthDigitsAreReadAsAscii() {
    QLineEdit* trunk = W().Box(Field::T)->Edit();
    trunk->setFocus();
    trunk->selectAll();
    // One commit event delivers both full-width digits at once, the way an input method hands over
    // its finished text.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("４５"));
    QApplication::sendEvent(trunk, &commit);
    QTest::keyClick(trunk, Qt::Key_Return);
    QCOMPARE(W().Text(Field::T), QStringLiteral("45"));
    // After Return the field shows the ASCII "45" and gives the same 95 as typing ASCII digits
    // does.
    QCOMPARE(W().Text(Field::Rh), QStringLiteral("95"));
  }

  // Issue 8: the up and down keys and the wheel click the arrows, linkage included.
  void keysAndTheWheelOverABoxClickItsArrows() {
    // Snapshots every field's text so that all linked fields can be compared, not only the trunk
    // angle.
    auto texts = [this] {
      QStringList all;
      for (int i = 0; i < kFieldCount; ++i) all << W().Text(static_cast<Field>(i));
      return all;
    };
    QLineEdit* trunk = W().Box(Field::T)->Edit();
    trunk->setFocus();
    QTest::keyClick(trunk, Qt::Key_Up);
    QCOMPARE(W().Text(Field::T), QStringLiteral("41"));
    // The snapshot is taken after the Up key, so the arrow click below must reproduce it exactly
    // once Down has returned the trunk to 40.
    const QStringList byKey = texts();
    QTest::keyClick(trunk, Qt::Key_Down);
    QCOMPARE(W().Text(Field::T), QStringLiteral("40"));
    QTest::mouseClick(W().Box(Field::T)->Arrows()->UpButton(), Qt::LeftButton);
    QCOMPARE(texts(), byKey);  // the load and the balance moved as with the arrow

    // The delta is in eighths of a degree, where 120 is one standard wheel step.
    auto turn = [](QWidget* over, int eighths) {
      const QPointF at(over->width() / 2.0, over->height() / 2.0);
      QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(over, &wheel);
    };
    QLineEdit* age = W().Box(Field::Age)->Edit();
    turn(age, 240);  // two wheel steps
    QCOMPARE(W().Text(Field::Age), QStringLiteral("32"));
    turn(age, -60);  // half a step on a fine wheel: nothing yet
    QCOMPARE(W().Text(Field::Age), QStringLiteral("32"));
    // The second half step, sent over the arrows instead of the edit, completes one step down, so
    // the leftover half from the edit counts toward it.
    turn(W().Box(Field::Age)->Arrows(), -60);
    QCOMPARE(W().Text(Field::Age), QStringLiteral("31"));
  }

  void deletingAsksWithNoAsTheDefault() {
    QTest::mouseClick(W().Widgets().cmdParaAddSave, Qt::LeftButton);
    // The queued No answers the delete question; without it the test window would answer Yes.
    W().answers.push_back(QMessageBox::No);
    QTest::mouseClick(W().Widgets().cmdParaDel, Qt::LeftButton);
    QCOMPARE(W().boxes.back().title, QStringLiteral("姿勢パラメータセット削除"));
    // The recorded default button shows that Enter in the real box would choose No.
    QCOMPARE(W().boxes.back().defaultButton, QMessageBox::No);
    QCOMPARE(S().list.Count(), 1);
  }

  void openDialogCarriesTitleAndFilterAndCancelChangesNothing() {
    const std::string title = S().title;
    // With no path queued the file dialog counts as cancelled, so the title must stay as it was.
    Trigger("OldFileOpen");
    QCOMPARE(W().fileDialogs.size(), size_t{1});
    QCOMPARE(W().fileDialogs[0].title, QStringLiteral("パラメータ保存ファイルの指定"));
    QCOMPARE(W().fileDialogs[0].nameFilters,
             QStringList{QStringLiteral("パラメータファイル(*.pdt)")});
    QCOMPARE(W().fileDialogs[0].mode, QFileDialog::AcceptOpen);
    QCOMPARE(S().title, title);
  }

  void menuCommandsFollowTheList() {
    // Looks up a menu action by its object name and reports whether it is enabled.
    auto enabled = [this](const char* name) {
      return W().findChild<QAction*>(QString::fromLatin1(name))->isEnabled();
    };
    // With no added set, deleting and sorting are disabled in the menu, and the delete button too.
    QVERIFY(!enabled("ParaDel"));
    QVERIFY(!W().Widgets().cmdParaDel->isEnabled());
    QVERIFY(!enabled("UpSort"));
    QTest::mouseClick(W().Widgets().cmdParaAddSave, Qt::LeftButton);
    QTest::mouseClick(W().Widgets().cmdParaAddSave, Qt::LeftButton);
    QVERIFY(enabled("ParaDel"));
    QVERIFY(W().Widgets().cmdParaDel->isEnabled());
    QVERIFY(enabled("UpSort"));
    QVERIFY(enabled("TopPara"));
  }

  void minimisingHidesTheResultWindowAndRestoringShowsIt() {
    W().showMinimized();
    QVERIFY(!W().Widgets().frmRst->isVisible());
    W().showNormal();
    QVERIFY(W().Widgets().frmRst->isVisible());
  }

  // Window managers iconify a tool window together with its owner; shown again in that
  // state it would stay iconic (and openbox would iconify the main window with it).
  void theResultWindowComesBackNormalWhateverTheWindowManagerLeft() {
    ResultWindow* result = W().Widgets().frmRst;
    W().showMinimized();
    // The result window is iconified by hand after the main window, standing in for what a window
    // manager does to a tool window.
    result->setWindowState(Qt::WindowMinimized);
    W().showNormal();
    QVERIFY(result->isVisible());
    QVERIFY(!result->isMinimized());
  }

  void helpTextReplacesTheReportUntilTheNextCalculation() {
    // The help text is read from readme.txt in the program folder, so the test writes its own.
    QFile readme(folder_->filePath(QStringLiteral("readme.txt")));
    QVERIFY(readme.open(QIODevice::WriteOnly));
    readme.write("\x83\x77\x83\x8b\x83\x76\r\n");  // "ヘルプ" in code page 932
    readme.close();
    Trigger("Exp");
    QCOMPARE(W().Widgets().frmRst->TextBox()->toPlainText(), QStringLiteral("ヘルプ\n"));
    // Any recalculation, here an age arrow click, replaces the help text with a new report.
    QTest::mouseClick(W().Box(Field::Age)->Arrows()->UpButton(), Qt::LeftButton);
    QVERIFY(W().Widgets().frmRst->TextBox()->toPlainText().startsWith(QStringLiteral("【１】")));
  }

  void pdfExportWritesTheReportToTheChosenFile() {
    const QString path = folder_->filePath(QStringLiteral("report.pdf"));
    // The queued path is what the save dialog returns, so the export writes there.
    W().paths.push_back(path);
    Trigger("ExportPdf");
    QCOMPARE(W().fileDialogs.back().mode, QFileDialog::AcceptSave);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The first five bytes are the PDF header, and an empty box list shows no error was reported.
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(W().boxes.empty());
  }

  void resizingKeepsTheAspectRatio() {
    W().resize(W().width() + 300, W().height());
    // QTRY_VERIFY waits for the resize to take effect; the central widget's height must follow its
    // width within 2 pixels.
    QTRY_VERIFY(std::abs(W().centralWidget()->height() -
                         W().centralWidget()->width() * 6660.0 / 9630.0) <= 2);
  }
};

}  // namespace lumbatec

// qExec returns the number of failed tests, which main adds up over all test classes.
int RunMainWindowTests(int argc, char** argv) {
  lumbatec::MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
