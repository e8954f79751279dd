// The file menu's desktop habits: the mark of unsaved changes in the title and the list of
// recently opened workbooks, driven through the menus.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include "main_window/qt/recent_files_menu.h"
#include "test_window.h"
#include "workbook/parameter_file.h"

namespace lumbatec {

// Each slot gets two saved workbooks, a.pdt and b.pdt, in a fresh folder, and the window is active
// so keyboard tests reach it.
class FileMenuTest : public QObject, private WindowFixture {
  Q_OBJECT

 private:
  // The title the window system shows.
  QString ShownTitle() { return W().windowHandle()->title(); }
  // The queued path answers the open dialog that OldFileOpen shows.
  void Open(const char* name) {
    W().paths.push_back(Path(name));
    Trigger("OldFileOpen");
  }
  // Adding a set is the cheapest way to make an unsaved change; the check confirms the title tests
  // really start modified.
  void AddSet() {
    QTest::mouseClick(W().Widgets().cmdParaAddSave, Qt::LeftButton);
    QVERIFY(S().Modified);
  }
  // Hidden slots are skipped. A separator's empty text appears as an empty string, which is why
  // the expected lists contain one.
  QStringList RecentCaptions() {
    QStringList captions;
    for (QAction* action : W().Widgets().recentFiles->actions()) {
      if (action->isVisible()) captions << action->text();
    }
    return captions;
  }

 private slots:
  // Each workbook holds one set named after its file, written before the window starts so the
  // menus can open it.
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    for (const char* name : {"a", "b"}) {
      ParameterList list;
      list.sets.resize(1);
      list.sets[0].Name = name;
      const std::string path = Path(name).toStdString() + ".pdt";
      QVERIFY(WriteParameterFile(std::filesystem::path(path), list, {}).IsOk());
    }
    window_ = std::make_unique<TestWindow>(folder_->path());
    W().StartUp();
    W().activateWindow();
    // Keyboard navigation of the menus needs the window to be active first.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    W().Controller().MutableState().settings.SavePolicy = 2;  // "一括保存"
  }
  void cleanup() {
    W().Controller().MutableState().Modified = false;
    window_.reset();
  }

  // The mark appears with the first change and goes with save as, with open after answering "いいえ"
  // to the save prompt, or with new; a cancelled new leaves both the workbook and the mark.
  void theTitleIsMarkedFromTheFirstChangeUntilSaveOpenOrNew() {
    QCOMPARE(ShownTitle(), QStringLiteral("Lumbatec ver.2.52.2 - Lumbatec.pdt"));
    AddSet();
    QCOMPARE(ShownTitle(), QStringLiteral("Lumbatec ver.2.52.2 - *Lumbatec.pdt"));
    W().paths.push_back(Path("Lumbatec.pdt"));  // the file does not exist yet: save as
    Trigger("OverWriteSave");
    QCOMPARE(ShownTitle(), QStringLiteral("Lumbatec ver.2.52.2 - Lumbatec.pdt"));

    AddSet();
    W().choiceAnswers.push_back(QStringLiteral("いいえ"));
    Open("a.pdt");
    QCOMPARE(ShownTitle(), QStringLiteral("Lumbatec ver.2.52.2 - a.pdt"));

    AddSet();
    QCOMPARE(ShownTitle(), QStringLiteral("Lumbatec ver.2.52.2 - *a.pdt"));
    W().choiceAnswers.push_back(QStringLiteral("キャンセル"));
    Trigger("NewFileOpen");
    QCOMPARE(ShownTitle(), QStringLiteral("Lumbatec ver.2.52.2 - *a.pdt"));  // still there
    W().choiceAnswers.push_back(QStringLiteral("いいえ"));
    Trigger("NewFileOpen");
    QCOMPARE(ShownTitle(), QStringLiteral("Lumbatec ver.2.52.2 - 無題.pdt"));
  }

  // The newest workbook is first, so RecentFile2 is a.pdt. Cancelling the save prompt keeps b.pdt
  // open; answering "いいえ" opens a.pdt and moves it to the top.
  void openedWorkbooksAreListedNumberedAndOpenFromTheMenu() {
    QVERIFY(!W().Widgets().recentFiles->menuAction()->isEnabled());  // nothing yet
    Open("a.pdt");
    Open("b.pdt");
    QVERIFY(W().Widgets().recentFiles->menuAction()->isEnabled());
    QCOMPARE(RecentCaptions(), (QStringList{QStringLiteral("&1 ") + Path("b.pdt"),
                                            QStringLiteral("&2 ") + Path("a.pdt"), QString(),
                                            QStringLiteral("一覧を消去(&C)")}));
    AddSet();
    W().choiceAnswers.push_back(QStringLiteral("キャンセル"));
    Trigger("RecentFile2");
    QCOMPARE(W().boxes.back().text, QStringLiteral("現在のファイルを保存しますか"));
    QCOMPARE(QString::fromStdString(S().filePath), Path("b.pdt"));

    W().choiceAnswers.push_back(QStringLiteral("いいえ"));
    Trigger("RecentFile2");
    QCOMPARE(QString::fromStdString(S().filePath), Path("a.pdt"));
    QCOMPARE(ShownTitle(), QStringLiteral("Lumbatec ver.2.52.2 - a.pdt"));
    QCOMPARE(RecentCaptions().first(), QStringLiteral("&1 ") + Path("a.pdt"));
  }

  // Alt+F opens the File menu and R opens the recent submenu; QTRY_ waits because the menus open
  // through the event loop. Key 2 then opens a.pdt.
  void theNumberKeyOfTheSubmenuOpensItsWorkbook() {
    Open("a.pdt");
    Open("b.pdt");
    QTest::keyClick(&W(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_R);
    QTRY_COMPARE(QApplication::activePopupWidget(),
                 static_cast<QWidget*>(W().Widgets().recentFiles));
    QTest::keyClick(W().Widgets().recentFiles, Qt::Key_2);
    QTRY_COMPARE(QString::fromStdString(S().filePath), Path("a.pdt"));
  }

  // Opening a deleted workbook warns and drops its entry, leaving three captions. Clearing
  // disables the submenu, and recent.txt then holds only the UTF-8 byte order mark.
  void aWorkbookThatIsGoneIsTakenOffTheMenuAndTheListCanBeCleared() {
    Open("a.pdt");
    Open("b.pdt");
    QVERIFY(QFile::remove(Path("a.pdt")));
    Trigger("RecentFile2");
    QCOMPARE(W().boxes.back().icon, QMessageBox::Warning);
    QCOMPARE(W().boxes.back().text, QStringLiteral("「") + Path("a.pdt") +
                                        QStringLiteral("」が見つかりません。\n最近使ったファイルの一覧から削除します。"));
    QCOMPARE(RecentCaptions().size(), 3);  // one path, the separator, clearing
    Trigger("ClearRecentFiles");
    QVERIFY(!W().Widgets().recentFiles->menuAction()->isEnabled());
    QFile file(Path("recent.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF"));
  }
};

}  // namespace lumbatec

// Runs every slot of FileMenuTest; a nonzero result means a failure.
int RunFileMenuTests(int argc, char** argv) {
  lumbatec::FileMenuTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "file_menu_test.moc"
