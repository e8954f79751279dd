// Runs the test classes of the main window, its dialogs and their helpers in one program.
#include <QApplication>
#include <QTest>

int RunMainWindowTests(int argc, char** argv);
int RunDialogTests(int argc, char** argv);
int RunHelperTests(int argc, char** argv);
int RunListControlsTests(int argc, char** argv);
int RunSaveQuestionTests(int argc, char** argv);
int RunFileMenuTests(int argc, char** argv);

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("LumbatecTest"));
  int failed = 0;
  failed += RunMainWindowTests(argc, argv);
  failed += RunDialogTests(argc, argv);
  failed += RunHelperTests(argc, argv);
  failed += RunListControlsTests(argc, argv);
  failed += RunSaveQuestionTests(argc, argv);
  failed += RunFileMenuTests(argc, argv);
  return failed == 0 ? 0 : 1;
}
