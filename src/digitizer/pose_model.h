// The pose network (BlazePose, full landmark model, as ONNX) run with OpenCV's DNN module:
// a square region of a picture in, the keypoints and the person mask out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "digitizer/pose_keypoints.h"
#include "digitizer/pose_region.h"
#include "workbook/file_result.h"

namespace lumbatec {

// The file name of the model beside the programs.
inline constexpr char kPoseModelFileName[] = "blazepose-full.onnx";

// How the pixels of a picture lie in memory.
enum class PixelLayout {
  kRgb24,  // 3 bytes a pixel: R, G, B
  kXrgb32  // one 32-bit word a pixel, 0xffRRGGBB in the machine's byte order
};

// A picture in memory, rows from the top, `stride` bytes a row.
struct PoseImage {
  const std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
  PixelLayout layout = PixelLayout::kRgb24;
};

class PoseModel {
 public:
  PoseModel(PoseModel&&) noexcept;
  PoseModel& operator=(PoseModel&&) noexcept;
  ~PoseModel();

  // Runs the network on a region of the picture (parts outside the picture count as
  // black). Not thread-safe: one model serves one thread at a time.
  Result<PoseResult> Run(const PoseImage& image, const PoseRegion& region);

 private:
  friend Result<PoseModel> LoadPoseModel(const std::filesystem::path& path);
  struct Net;
  explicit PoseModel(std::unique_ptr<Net> net);
  std::unique_ptr<Net> net_;
};

// Reads the model and checks it on a blank picture; a Japanese message when the file is
// missing or damaged.
Result<PoseModel> LoadPoseModel(const std::filesystem::path& path);

}  // namespace lumbatec
