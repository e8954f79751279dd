// The controls of the main window, by their names, for building the window and for copying
// the controller's state into them.
#pragma once

#include <array>

#include "model/input_form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace lumbatec {

class GraphWidget;
class NameComboBox;
class RecentFilesMenu;
class ResultWindow;
class ScaledCanvas;
class SpinArrows;
class SpinBoxField;

// Menu items whose enabled state follows the list.
struct MainMenuActions {
  QAction* NewFileNameSave = nullptr;
  QAction* OverWriteSave = nullptr;
  QAction* Print = nullptr;
  QAction* ParaAddSave = nullptr;
  QAction* ParaOverWriteSave = nullptr;
  QAction* ParaDel = nullptr;
  QAction* UpSort = nullptr;
  QAction* DownSort = nullptr;
  QAction* TopPara = nullptr;
  QAction* BottomPara = nullptr;
  QAction* AllReCalc = nullptr;
  QAction* Digitize = nullptr;
};

struct MainWidgets {
  ScaledCanvas* canvas = nullptr;
  ResultWindow* frmRst = nullptr;
  MainMenuActions menu;
  RecentFilesMenu* recentFiles = nullptr;  // "最近使ったファイル(&R)" in the file menu

  // The list of stored sets.
  NameComboBox* cmbPName = nullptr;
  QLabel* lblCRec = nullptr;
  QScrollBar* hsPara = nullptr;
  SpinArrows* udCRec = nullptr;
  QPushButton* cmdParaAddSave = nullptr;
  QPushButton* cmdParaOverWriteSave = nullptr;
  QPushButton* cmdParaDel = nullptr;

  // Input controls.
  QRadioButton* opMale = nullptr;
  QRadioButton* opFemale = nullptr;
  QRadioButton* opStand = nullptr;
  QRadioButton* opSit = nullptr;
  QCheckBox* chkBackRest = nullptr;
  QComboBox* cmbGP1 = nullptr;
  QComboBox* cmbGP2 = nullptr;
  QCheckBox* chkBalance = nullptr;
  QCheckBox* chkRelation = nullptr;
  QRadioButton* opHold = nullptr;
  QRadioButton* opPush = nullptr;
  QRadioButton* opPull = nullptr;
  QLabel* lblLa = nullptr;
  std::array<SpinBoxField*, kFieldCount> fields{};  // by Field
  QComboBox* cmbJG = nullptr;
  QComboBox* cmbG2 = nullptr;
  QLabel* lblFmLim = nullptr;

  // Result graphs and their labels.
  GraphWidget* picFc = nullptr;
  GraphWidget* picFrc = nullptr;
  GraphWidget* picMom1 = nullptr;
  GraphWidget* picMom2 = nullptr;
  GraphWidget* picPS = nullptr;
  QLabel* lblFc = nullptr;
  QLabel* lblFm = nullptr;
  QLabel* lblFcLimG = nullptr;
  QLabel* lblFmLimG = nullptr;
  QLabel* lblMomG50 = nullptr;
  QLabel* lblMomG100 = nullptr;
  QLabel* lblG250 = nullptr;
  QLabel* lblG2100 = nullptr;
  QLabel* lblFrc = nullptr;

  // The status line: why the inputs could not be calculated.
  QLabel* lblStatus = nullptr;

  SpinBoxField* FieldBox(Field f) const { return fields[static_cast<int>(f)]; }
};

}  // namespace lumbatec
