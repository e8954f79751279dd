/*
 * Chooses the folders the desktop program uses, each returned as a string ending in the native
 * separator. ProgramFolder prefers the executable's folder and falls back to the per-user
 * application data folder, creating it. HelpTextFolders lists the two places checked for help
 * text, in order.
 */
#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lumbatec {
namespace {

// For example, "/opt/lumbatec" becomes "/opt/lumbatec/". On Windows, "C:/x" becomes "C:\x\". A
// path that already ends in a separator is left as it is.
std::string WithSeparator(const QString& folder) {
  QString path = QDir::toNativeSeparators(folder);
  if (!path.endsWith(QDir::separator())) path += QDir::separator();
  return path.toStdString();
}

}  // namespace

std::string ProgramFolder() {
  const QString executableFolder = QCoreApplication::applicationDirPath();
  // Only whether the executable's folder is writable is checked. If it is, the data folder is
  // never created.
  if (QFileInfo(executableFolder).isWritable()) return WithSeparator(executableFolder);
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(data);
  return WithSeparator(data);
}

// The executable's folder comes first, then ../share/lumbatec resolved against it. Neither path is
// checked for existence here.
std::vector<std::string> HelpTextFolders() {
  const QDir executableFolder(QCoreApplication::applicationDirPath());
  return {WithSeparator(executableFolder.absolutePath()),
          WithSeparator(executableFolder.absoluteFilePath(QStringLiteral("../share/lumbatec")))};
}

}  // namespace lumbatec
