// The controls of the stored-set list in the real window: typed names never switch the
// set (issue 8), and the set-number arrows step from the number shown.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "main_window/qt/name_combo_box.h"
#include "main_window/qt/spin_box_field.h"
#include "test_window.h"

namespace lumbatec {

class ListControlsTest : public QObject, private WindowFixture {
  Q_OBJECT

 private:
  NameComboBox* NameBox() { return W().Widgets().cmbPName; }

  void TypeName(const QString& name) {
    NameBox()->setFocus();
    NameBox()->lineEdit()->selectAll();
    QTest::keyClicks(NameBox(), name);
  }
  void TypeField(Field f, const QString& text) {
    QLineEdit* edit = W().Box(f)->Edit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  void StoreAs(const QString& name) {
    TypeName(name);
    QTest::mouseClick(W().Widgets().cmdParaAddSave, Qt::LeftButton);
  }
  const StoredSet& Stored(int position) { return S().list.sets[position - 1]; }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    window_ = std::make_unique<TestWindow>(folder_->path());
    W().StartUp();
    W().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() {
    W().Controller().MutableState().Modified = false;
    window_.reset();
  }

  // The example of the report: "lift" is a new name, not the stored "lifting".
  void aTypedPrefixOfAStoredNameStoresTheWorkingInputs() {
    StoreAs(QStringLiteral("lifting"));
    TypeField(Field::Lw, QStringLiteral("7"));
    TypeName(QStringLiteral("lift"));
    QCOMPARE(NameBox()->currentText(), QStringLiteral("lift"));  // nothing completed
    QTest::mouseClick(W().Widgets().cmdParaAddSave, Qt::LeftButton);
    QCOMPARE(W().Text(Field::Lw), QStringLiteral("7"));
    QCOMPARE(S().list.Count(), 2);
    const StoredSet& added = Stored(S().list.current);
    QCOMPARE(added.Name, std::string("lift"));
    QCOMPARE(added.Numbers[StoredSet::LoadWeight], 7.0);
    QCOMPARE(Stored(S().list.current == 1 ? 2 : 1).Numbers[StoredSet::LoadWeight], 25.0);
  }

  // A name that equals a stored one but for its case, left by Tab or by Enter.
  void leavingTheBoxOrEnterNeverShowsAStoredSet_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Tab") << static_cast<int>(Qt::Key_Tab);
    QTest::newRow("Enter") << static_cast<int>(Qt::Key_Return);
  }
  void leavingTheBoxOrEnterNeverShowsAStoredSet() {
    QFETCH(int, key);
    StoreAs(QStringLiteral("a"));
    TypeField(Field::Lw, QStringLiteral("7"));
    TypeName(QStringLiteral("A"));
    QTest::keyClick(NameBox(), static_cast<Qt::Key>(key));
    QCOMPARE(NameBox()->currentText(), QStringLiteral("A"));
    QCOMPARE(S().cmbPName.text, std::string("A"));
    QCOMPARE(W().Text(Field::Lw), QStringLiteral("7"));
  }

  void arrowKeysAndTheWheelOverTheClosedBoxKeepTheSet() {
    StoreAs(QStringLiteral("a"));
    StoreAs(QStringLiteral("b"));  // stored before "a": the current set
    TypeField(Field::Lw, QStringLiteral("7"));
    NameBox()->setFocus();
    QTest::keyClick(NameBox(), Qt::Key_Down);
    QTRY_VERIFY(NameBox()->view()->isVisible());  // the list opens instead
    NameBox()->hidePopup();
    QWheelEvent wheel(QPointF(5, 5), NameBox()->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(NameBox(), &wheel);
    QCOMPARE(S().list.current, 1);
    QCOMPARE(W().Text(Field::Lw), QStringLiteral("7"));
  }

  void anEntryChosenInTheOpenListShowsItsSet() {
    StoreAs(QStringLiteral("a"));
    TypeField(Field::Lw, QStringLiteral("7"));
    StoreAs(QStringLiteral("b"));  // set 1 "b" with Lw 7, set 2 "a" with Lw 25
    NameBox()->showPopup();
    QTRY_VERIFY(NameBox()->view()->isVisible());
    QTest::keyClick(NameBox()->view(), Qt::Key_Down);
    QTest::keyClick(NameBox()->view(), Qt::Key_Return);
    QCOMPARE(S().list.current, 2);
    QCOMPARE(W().Text(Field::Lw), QStringLiteral("25"));
    QCOMPARE(NameBox()->currentText(), QStringLiteral("a"));
  }

  // Issue 8: the progress dialog's cancel button stops the recalculation; the sets done
  // keep their new results and a message says how many.
  void recalculatingAllCanBeCancelled() {
    for (int i = 0; i < 3; ++i) StoreAs(QString::number(i));
    W().Controller().MutableState().settings.SaveResults = 2;
    for (StoredSet& set : W().Controller().MutableState().list.sets) set.Results[0] = 1;
    QTimer::singleShot(0, &W(), [this] {
      auto* progress = W().findChild<QProgressDialog*>(QStringLiteral("progress"));
      QVERIFY(progress);
      QCOMPARE(progress->findChild<QPushButton*>()->text(), QStringLiteral("キャンセル"));
      QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    QAction* recalculateAll = W().findChild<QAction*>(QStringLiteral("AllReCalc"));
    recalculateAll->setEnabled(true);  // as the options dialog's "保存する" leaves it
    recalculateAll->trigger();
    QVERIFY(!W().findChild<QProgressDialog*>(QStringLiteral("progress")));
    QVERIFY(!W().boxes.empty());
    QCOMPARE(W().boxes.back().title, QStringLiteral("全計算"));
    QVERIFY2(W().boxes.back().text.contains(QStringLiteral("1件")),
             qPrintable(W().boxes.back().text));
    QVERIFY(Stored(1).Results[0] != 1);
    QCOMPARE(Stored(2).Results[0], 1.0f);
    QCOMPARE(Stored(3).Results[0], 1.0f);
  }

  void theSetNumberArrowsStepFromTheNumberShown() {
    for (int i = 0; i < 6; ++i) StoreAs(QString::number(i));
    SpinArrows* arrows = W().Widgets().udCRec;
    QTest::mouseClick(arrows->DownButton(), Qt::LeftButton);
    QCOMPARE(S().list.current, 1);
    W().Widgets().hsPara->setValue(6);  // browsing by the scroll bar
    QTest::mouseClick(arrows->UpButton(), Qt::LeftButton);
    QCOMPARE(S().list.current, 6);  // the last set: nothing beyond it
    QTest::mouseClick(arrows->DownButton(), Qt::LeftButton);
    QCOMPARE(S().list.current, 5);
    QCOMPARE(W().Widgets().lblCRec->text(), QStringLiteral("5"));
  }
};

}  // namespace lumbatec

int RunListControlsTests(int argc, char** argv) {
  lumbatec::ListControlsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "list_controls_test.moc"
