// Runs the test classes of the digitizer window and its pictures in one program.
#include <QApplication>

int RunDigitizerWindowTests(int argc, char** argv);
int RunPictureTests(int argc, char** argv);
int RunPoseButtonTests(int argc, char** argv);
int RunPoseVideoDialogTests(int argc, char** argv);
int RunVideoPlayerWindowTests(int argc, char** argv);

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("LumbatecTest"));
  int failed = 0;
  failed += RunDigitizerWindowTests(argc, argv);
  failed += RunPictureTests(argc, argv);
  failed += RunPoseButtonTests(argc, argv);
  failed += RunPoseVideoDialogTests(argc, argv);
  failed += RunVideoPlayerWindowTests(argc, argv);
  return failed == 0 ? 0 : 1;
}
