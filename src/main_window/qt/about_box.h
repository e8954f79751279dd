// The About box frmAbout "Lumbatecについて": the program's name and version, a few lines on
// the program, a disclaimer, "OK" (Enter and Esc) and a button that starts the system's
// information viewer.
#pragma once

#include <QDialog>

namespace lumbatec {

class MainView;

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  // view: where the message goes when no system information viewer can be started.
  AboutBox(MainView& view, QWidget* parent);

 private:
  void StartSysInfo();
  MainView& view_;
};

// Starts the platform's system information viewer; false when there is none.
bool StartSystemInformationViewer();

}  // namespace lumbatec
