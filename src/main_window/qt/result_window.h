// The result window frmRst "結果表示ウインドウ": a fixed-size tool window whose one text box
// txtRst shows the result report (or the help text). The analyst can read, select, copy and
// even type; the next calculation replaces the text.
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace lumbatec {

class ResultWindow : public QWidget {
  Q_OBJECT
 public:
  // Outer size at design size, in twips.
  static constexpr double kDesignWidth = 5370;
  static constexpr double kDesignHeight = 6975;

  // scale: pixels per twip, as the main window's.
  ResultWindow(QWidget* owner, double scale);

  // Shows the text unless the box already holds it; CR LF line ends are taken as one.
  void SetText(const std::string& text);
  QPlainTextEdit* TextBox() const { return txtRst_; }

  // Hidden while the main window is minimised, shown again when it comes back: never in
  // the task bar, never left minimised by the window manager.
  void FollowOwner(bool ownerMinimized);

 private:
  QPlainTextEdit* txtRst_;
};

}  // namespace lumbatec
