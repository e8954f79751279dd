// Charts and pages of display lists as files and on paper: PNG pictures, A4 PDF files and
// the printer, all painted by the one renderer. Files are replaced through a temporary file
// and keep one backup.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "presentation/display_list.h"

class QPagedPaintDevice;
class QWidget;

namespace lumbatec {

// The list as a PNG picture of its own size in pixels times `pixelRatio`. Empty on
// success, else the message.
std::string WriteListPng(const DisplayList& list, const std::string& path, double pixelRatio = 2);

// Each list on an A4 page of its own, fitted to the printable area without distortion
// (landscape when the first list is wider than high). Empty on success, else the message.
std::string WriteListsPdf(const std::vector<DisplayList>& pages, const std::string& path);

// The same onto a printer or another paged device.
std::string PaintListPages(const std::vector<DisplayList>& pages, QPagedPaintDevice& device);

// The printer dialog, then the pages; empty when printed or cancelled, else the message.
std::string PrintListPages(const std::vector<DisplayList>& pages, QWidget* parent);

// The save dialog for an export: the chosen path (with the filter's suffix when it had
// none) and the index of the chosen filter; none when cancelled.
struct ExportTarget {
  std::string path;
  int filter = 0;
};
std::optional<ExportTarget> AskExportTarget(QWidget* parent, const QString& title,
                                            const QStringList& filters, const QString& proposed);
// What the save dialog's answer means: a path typed with the suffix of another filter than
// the one selected ("chart.pdf" while "PNG 画像 (*.png)" is selected) takes that filter; a
// path without a suffix gets the selected filter's.
ExportTarget FindExportTarget(const QStringList& filters, int selected, const QString& path);

// A warning box titled "Lumbatec" when the message is not empty.
void ShowExportProblem(QWidget* parent, const std::string& message);

}  // namespace lumbatec
