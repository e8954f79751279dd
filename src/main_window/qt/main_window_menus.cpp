// The main window's menu bar: file, parameter list and templates, calculation, options and
// help, in this order.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>

#include "main_window/qt/feature_menus.h"
#include "main_window/qt/main_window.h"
#include "main_window/qt/recent_files_menu.h"

namespace lumbatec {
namespace {

// Adds a named action with its shortcut; an empty key sequence means no shortcut. Connecting with
// this as the context drops the connection when the window is destroyed.
QAction* Item(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut,
              QObject* context, std::function<void()> handler) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  QObject::connect(action, &QAction::triggered, context, std::move(handler));
  return action;
}

}  // namespace

void MainWindow::BuildMenus() {
  MainMenuActions& m = w_.menu;
  MainController& c = controller_;
  // Wraps a controller call so that it runs through Forward and the window shows the new state
  // afterwards. Handlers passed without on, such as Quit, the options dialog and the about box,
  // skip that Sync here.
  auto on = [this](std::function<void()> call) { return [this, call] { Forward(call); }; };

  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  Item(file, "NewFileOpen", "新規作成(&N)", QKeySequence(QStringLiteral("Ctrl+N")), this,
       on([&c] { c.OnNewWorkbook(); }));
  Item(file, "OldFileOpen", "開く(&O)", QKeySequence(QStringLiteral("Ctrl+O")), this,
       on([&c] { c.OnOpenWorkbook(); }));
  // The recent-files submenu comes right after Open. A chosen entry arrives as its index and is
  // forwarded like every other command.
  w_.recentFiles = new RecentFilesMenu(file);
  file->addMenu(w_.recentFiles);
  connect(w_.recentFiles, &RecentFilesMenu::OpenChosen, this,
          [this](int index) { Forward([&] { controller_.OnOpenRecent(index); }); });
  connect(w_.recentFiles, &RecentFilesMenu::ClearChosen, this, on([&c] { c.OnClearRecent(); }));
  // Actions assigned to w_.menu stay reachable after the menus are built; the others can be
  // reached only through the menu itself.
  m.NewFileNameSave =
      Item(file, "NewFileNameSave", "名前を付けて保存(&A)", QKeySequence(QStringLiteral("Ctrl+A")),
           this, on([&c] { c.OnSaveWorkbookAs(); }));
  m.OverWriteSave =
      Item(file, "OverWriteSave", "上書き保存(&S)", QKeySequence(QStringLiteral("Ctrl+S")), this,
           on([&c] { c.OnSaveWorkbook(); }));
  file->addSeparator();
  m.Print = Item(file, "Print", "印刷(&P)", QKeySequence(QStringLiteral("Ctrl+P")), this,
                 on([&c] { c.OnPrint(); }));
  // The report as an A4 PDF file: the printed pages without a printer.
  Item(file, "ExportPdf", "PDF出力(&E)...", {}, this, on([&c] { c.OnExportPdf(); }));
  AddCsvExportItem(*this, file);
  file->addSeparator();
  // Quit goes to the window, not through Forward.
  Item(file, "Quit", "終了(&X)", QKeySequence(QStringLiteral("Ctrl+X")), this, [this] { Quit(); });

  QMenu* parameter = menuBar()->addMenu(QStringLiteral("パラメータ(&P)"));
  m.ParaAddSave = Item(parameter, "ParaAddSave", "追加保存", {}, this, on([&c] { c.OnAddSave(); }));
  m.ParaOverWriteSave = Item(parameter, "ParaOverWriteSave", "上書保存(&S)", {}, this,
                             on([&c] { c.OnOverwriteSave(); }));
  parameter->addSeparator();
  m.ParaDel = Item(parameter, "ParaDel", "削除(&D)", {}, this, on([&c] { c.OnDelete(); }));
  parameter->addSeparator();
  m.UpSort = Item(parameter, "UpSort", "昇順ソート", {}, this,
                  on([&c] { c.OnSort(SortOrder::Ascending); }));
  m.DownSort = Item(parameter, "DownSort", "降順ソート", {}, this,
                    on([&c] { c.OnSort(SortOrder::Descending); }));
  parameter->addSeparator();
  m.TopPara =
      Item(parameter, "TopPara", "先頭パラメータ(&T)", {}, this, on([&c] { c.OnFirstSet(); }));
  m.BottomPara =
      Item(parameter, "BottomPara", "最終パラメータ(&B)", {}, this, on([&c] { c.OnLastSet(); }));
  parameter->addSeparator();
  AddComparisonItem(*this, parameter);
  parameter->addSeparator();
  // The template submenu comes last in the parameter menu, after the comparison item.
  BuildTemplateMenu(parameter->addMenu(QStringLiteral("テンプレートパラメータ")));

  QMenu* calc = menuBar()->addMenu(QStringLiteral("計算(&C)"));
  Item(calc, "ReCalc", "再計算(&R)", {}, this, on([&c] { c.OnRecalculate(); }));
  m.AllReCalc = Item(calc, "AllReCalc", "全パラメータ再計算(&A)", {}, this,
                     on([&c] { c.OnRecalculateAll(); }));
  calc->addSeparator();
  AddChartItems(*this, calc);

  // Added to the menu bar itself, so it acts on a click, with no drop-down.
  m.Digitize = menuBar()->addAction(QStringLiteral("画像(&D)"));
  m.Digitize->setObjectName(QStringLiteral("Digitize"));
  connect(m.Digitize, &QAction::triggered, this, on([&c] { c.OnOpenDigitizer(); }));

  QAction* option = menuBar()->addAction(QStringLiteral("設定(&O)"));
  option->setObjectName(QStringLiteral("Option"));
  connect(option, &QAction::triggered, this, [this] { OpenOptionsDialog(); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
  // The help text receives the folders from MainWindowOptions where readme.txt may also lie.
  Item(help, "Exp", "説明(&E)", {}, this,
       on([this] { controller_.ShowHelpText(options_.helpFolders); }));
  Item(help, "About", "Lumbatecについて(&A)", {}, this, [this] { OpenAboutBox(); });
}

// The menu is built from a table, so the entries' order is the order of the menu items. Each item
// sends its Template to the controller.
void MainWindow::BuildTemplateMenu(QMenu* menu) {
  menu->setObjectName(QStringLiteral("TemplateParameter"));
  struct Entry {
    const char* name;
    const char* caption;
    Template t;
  };
  static const Entry entries[] = {
      {"TPSquatting", "中腰", Template::Squatting},
      {"TPForwardBending", "前屈", Template::ForwardBending},
      {"TPStanding", "直立", Template::Standing},
      {"TPSitting", "座位", Template::Sitting},
      {"TPMale50", "男性20-69歳平均身長・体重", Template::Male50},
      {"TPMale5", "男性20-69歳５％タイル身長・体重", Template::Male5},
      {"TPMale95", "男性20-69歳95％タイル身長・体重", Template::Male95},
      {"TPFemale50", "女性20-69歳平均身長・体重", Template::Female50},
      {"TPFemale5", "女性20-69歳５％タイル身長・体重", Template::Female5},
      {"TPFemale95", "女性20-69歳95％タイル身長・体重", Template::Female95},
  };
  for (const Entry& e : entries) {
    // The Template is copied so the lambda captures it by value.
    const Template t = e.t;
    Item(menu, e.name, e.caption, {}, this,
         [this, t] { Forward([&] { controller_.OnTemplate(t); }); });
  }
}

}  // namespace lumbatec
