// Small Windows metafiles made at test time: a placeable header, the metafile header and
// the records a test adds.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace lumbatec {

class WmfTestFile {
 public:
  // A placeable metafile whose bounds are 0, 0, width, height in units per inch.
  WmfTestFile(int width, int height, int unitsPerInch, int objects = 8)
      : width_(width), height_(height), inch_(unitsPerInch), objects_(objects) {}

  // A record of the function with 16-bit parameters.
  WmfTestFile& Record(std::uint16_t function, std::initializer_list<int> words) {
    std::string params;
    for (int w : words) Put16(params, w);
    return Raw(function, params);
  }
  // A record whose parameters are given as bytes (padded to whole words).
  WmfTestFile& Raw(std::uint16_t function, std::string params) {
    if (params.size() % 2) params += '\0';
    Put32(records_, static_cast<std::uint32_t>(3 + params.size() / 2));
    Put16(records_, function);
    records_ += params;
    return *this;
  }
  // EXTTEXTOUT at (x, y) with the bytes of the text.
  WmfTestFile& ExtTextOut(int x, int y, const std::string& bytes) {
    std::string params;
    Put16(params, y);
    Put16(params, x);
    Put16(params, static_cast<int>(bytes.size()));
    Put16(params, 0);
    params += bytes;
    return Raw(0x0A32, params);
  }
  // CREATEFONTINDIRECT with the height and a face name in code page 932 bytes.
  WmfTestFile& Font(int height, int charset, const std::string& faceBytes) {
    std::string params;
    for (int w : {height, 0, 0, 0, 400}) Put16(params, w);
    params += std::string("\0\0\0", 3);
    params += static_cast<char>(charset);
    params += std::string(4, '\0');
    params += faceBytes;
    params.resize(params.size() + (32 - faceBytes.size()), '\0');
    return Raw(0x02FB, params);
  }
  static std::string Colour(int r, int g, int b) {
    return {static_cast<char>(r), static_cast<char>(g), static_cast<char>(b), '\0'};
  }

  std::string Bytes() const {
    std::string out;
    Put32(out, 0x9AC6CDD7);
    Put16(out, 0);
    for (int v : {0, 0, width_, height_, inch_}) Put16(out, v);
    Put32(out, 0);
    Put16(out, 0);  // checksum, not checked by readers
    std::string body = records_;
    Put32(body, 3);
    Put16(body, 0);  // end of file
    Put16(out, 1);
    Put16(out, 9);
    Put16(out, 0x0300);
    Put32(out, static_cast<std::uint32_t>((18 + body.size()) / 2));
    Put16(out, objects_);
    Put32(out, 0);
    Put16(out, 0);
    return out + body;
  }

 private:
  static void Put16(std::string& s, int v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
  }
  static void Put32(std::string& s, std::uint32_t v) {
    Put16(s, static_cast<int>(v & 0xFFFF));
    Put16(s, static_cast<int>(v >> 16));
  }
  int width_, height_, inch_, objects_;
  std::string records_;
};

}  // namespace lumbatec
