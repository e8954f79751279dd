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

// A picture in memory: 3 bytes a pixel in the order R, G, B; `stride` bytes a row.
struct RgbImage {
  const std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

class PoseModel {
 public:
  PoseModel(PoseModel&&) noexcept;
  PoseModel& operator=(PoseModel&&) noexcept;
  ~PoseModel();

  // Runs the network on a region of the picture (parts outside the picture count as
  // black). Not thread-safe: one model serves one thread at a time.
  Result<PoseResult> Run(const RgbImage& image, const PoseRegion& region);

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
