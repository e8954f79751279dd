// Rules on the names of the digitizer's picture files: which are videos, which are refused,
// and the extension of a saved picture.
#pragma once

#include <string>
#include <string_view>

namespace lumbatec {

// A video by its extension, compared in lower case: ".avi", ".mov", ".mpeg", and the phone
// and camera files ".mp4", ".m4v", ".mpg", ".mkv".
bool IsVideoPath(std::string_view path);
// GIF files are refused by name (".gif" in any case).
bool IsGifPath(std::string_view path);
// The name a picture is saved under: a name longer than four characters that ends in
// neither ".jpg" nor ".bmp" (any case) gets ".jpg" appended.
std::string SavedPicturePath(const std::string& typed);
// Whether a saved picture is written as a bitmap copy rather than as JPEG.
bool IsBitmapPath(std::string_view path);

}  // namespace lumbatec
