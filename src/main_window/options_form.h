// The options dialog's controls as plain data: which option of each group is chosen, the
// texts, the base posture entry and the video capture controls. The controller fills it
// when the dialog opens and takes the settings from it on "決定"; the Qt dialog mirrors it.
#pragma once

#include <string>

#include "model/input_form.h"

namespace lumbatec {

struct OptionsForm {
  int criterion = 1;      // opPressEv "3.4kN" 1, opPressEv1 "Jager..." 2, opPressEv2 "Genaidy..." 3
  int graph = 1;          // opG2mode1 1, opG2mode2 2, opG2mode3 3
  int anthropometry = 2;  // opAnthro1 "固定値" 1, opAnthro2 "精密推定式" 2
  std::string txtPdtFileName;  // default parameter file
  int addPosition = 1;         // opSaveOp11 "現No.の前" 1, opSaveOp12 "現No.の後ろ" 2
  int saveResults = 1;         // opSaveOp21 "保存しない" 1, opSaveOp22 "保存する" 2
  int savePolicy = 1;          // opSaveOp31 "逐次保存" 1, opSaveOp32 "一括保存" 2
  std::string txtDGFilePath;   // image folder
  ComboBoxState cmbBFrame{{"中腰", "前屈", "座位", "立位"}, 0};  // base posture
  std::string txtCAng = "90";                                    // camera angle in degrees
  bool facingRight = true;              // opBFrameR "右向き", else opBFrameL "左向き"
  CheckBoxState chkUseVC{false, true};  // "ビデオキャプチャの利用"
  ComboBoxState cmbDevice{{}, -1};      // names of the video capture devices
  bool cmbDeviceEnabled = false;
};

// The camera angle's spin arrows step by one between these bounds.
inline constexpr double kCameraAngleMin = 10;
inline constexpr double kCameraAngleMax = 170;

}  // namespace lumbatec
