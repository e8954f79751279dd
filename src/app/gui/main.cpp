// lumbatec: the desktop program. Japanese Qt dialogs, the Japanese screen font, the main
// window with the result window beside it.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "program_folder.h"
#include "main_window/qt/main_window.h"
#include "main_window/qt/program_icon.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lumbatec"));
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));

  QTranslator qtbase;
  if (qtbase.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                  QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtbase);
  }
  QFont font(QStringLiteral("Noto Sans CJK JP"));
  font.setPointSize(10);
  QApplication::setFont(font);
  QApplication::setWindowIcon(lumbatec::ProgramIcon());

  lumbatec::MainWindow window({lumbatec::ProgramFolder(), lumbatec::HelpTextFolders()});
  window.StartUp();
  return QApplication::exec();
}
