/*
 * Classifies paths as video, GIF or bitmap by their extension, compared in lower case through
 * AsciiLower, and picks the name a typed picture name is saved under.
 */
#include "digitizer/picture_files.h"

#include "main_window/path_text.h"

namespace lumbatec {
namespace {

bool EndsInLower(std::string_view path, std::string_view ending) {
  // The strict > means a path that is only the ending, such as ".avi", does not match.
  return path.size() > ending.size() &&
         AsciiLower(path.substr(path.size() - ending.size())) == ending;
}

}  // namespace

bool IsVideoPath(std::string_view path) {
  for (std::string_view ending : {".avi", ".mov", ".mpeg", ".mp4", ".m4v", ".mpg", ".mkv"}) {
    if (EndsInLower(path, ending)) return true;
  }
  return false;
}

bool IsGifPath(std::string_view path) {
  return path.size() >= 4 && AsciiLower(path.substr(path.size() - 4)) == ".gif";
}

std::string SavedPicturePath(const std::string& typed) {
  // Example: "pose" (four characters) is returned unchanged, "pose1" becomes "pose1.jpg", and
  // "a.BMP" is kept as typed.
  if (typed.size() > 4 && !EndsInLower(typed, ".jpg") && !EndsInLower(typed, ".bmp")) {
    return typed + ".jpg";
  }
  return typed;
}

bool IsBitmapPath(std::string_view path) {
  return path.size() >= 4 && AsciiLower(path.substr(path.size() - 4)) == ".bmp";
}

}  // namespace lumbatec
