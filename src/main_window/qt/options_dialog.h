// The options dialog frmOption "設定": the twelve settings in option buttons, text boxes
// and combo boxes. It mirrors the controller's OptionsForm: before each call to the
// controller it writes its controls into the form, afterwards it shows the form again.
// "決定" takes the settings over; "キャンセル", Esc and the close box take nothing over.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lumbatec {

class MainController;
class SpinBoxField;

class OptionsDialog : public QDialog {
  Q_OBJECT
 public:
  OptionsDialog(MainController& controller, std::vector<std::string> captureDevices,
                QWidget* parent);

  void reject() override;

 private:
  template <class Fn>
  void Forward(Fn fn) {
    StoreForm();
    fn();
    ShowForm();
  }
  void StoreForm();
  void ShowForm();
  void Accept();
  QWidget* MakeLeftColumn();
  QWidget* MakeSaveGroup();
  QWidget* MakeImageGroup();

  MainController& controller_;
  std::vector<std::string> devices_;
  QButtonGroup* criterion_ = nullptr;
  QButtonGroup* graph_ = nullptr;
  QButtonGroup* anthropometry_ = nullptr;
  QButtonGroup* addPosition_ = nullptr;
  QButtonGroup* saveResults_ = nullptr;
  QButtonGroup* savePolicy_ = nullptr;
  QButtonGroup* facing_ = nullptr;
  QLineEdit* txtPdtFileName_ = nullptr;
  QLineEdit* txtDGFilePath_ = nullptr;
  QComboBox* cmbBFrame_ = nullptr;
  SpinBoxField* txtCAng_ = nullptr;
  QCheckBox* chkUseVC_ = nullptr;
  QComboBox* cmbDevice_ = nullptr;
};

}  // namespace lumbatec
