// The main window's title as Qt's title template: the placeholder "[*]" stands just before
// the workbook's name, where Qt shows "*" while the workbook has unsaved changes
// ("Lumbatec ver.2.52.2 - *work.pdt") and macOS its own mark in the close button instead.
#pragma once

#include <QString>

#include <string>

namespace lumbatec {

// title: the controller's title. A "[*]" of its own (a file name may hold one) is doubled,
// which Qt shows as the plain text.
QString TitleTemplate(const std::string& title);

}  // namespace lumbatec
