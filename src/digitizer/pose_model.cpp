/*
 * Wraps an OpenCV DNN network read from ONNX. Run warps the requested square of the caller's
 * picture into the 256 x 256 input, turns 32-bit pixels into RGB, scales to 0..1, runs the network
 * and maps its outputs back to picture pixels through the same region. LoadPoseModel checks that
 * the file exists, reads it, and tries it on a black picture before handing the model out. The Net
 * type keeps OpenCV out of the header, and the model is only movable, through its unique_ptr.
 */
#include "digitizer/pose_model.h"

#include <bit>
#include <cmath>
#include <opencv2/core.hpp>
#include <opencv2/core/utils/logger.hpp>
#include <opencv2/dnn.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "workbook/file_access.h"

namespace lumbatec {

namespace {

static_assert(std::endian::native == std::endian::little,
              "PixelLayout::kXrgb32 is read as the bytes B, G, R, 0xff");

// Outputs of the network: 39 points of 5 values (x, y, z in input pixels, then the logits of
// visibility and presence); the probability that a person is in view; the person mask.
const std::vector<cv::String> kOutputs = {"ld_3d", "output_poseflag", "activation_segmentation"};
// Points 0..32 are the keypoints and 33 and 34 place the body's square; points 35 to 38 are not
// read here.
constexpr int kPointValues = 5;
constexpr int kPointCount = 39;
constexpr int kBodyCentrePoint = 33;
constexpr int kBodyExtentPoint = 34;

double Sigmoid(double logit) { return 1 / (1 + std::exp(-logit)); }

bool HasExpectedShapes(const std::vector<cv::Mat>& outs) {
  // Only the element counts are checked: 195 point values, one score and a 256 x 256 mask.
  return outs.size() == 3 && outs[0].total() == kPointValues * kPointCount &&
         outs[1].total() == 1 && outs[2].total() == kPoseInputSize * kPoseInputSize;
}

// The affine map from input pixel indices to picture pixel indices that warpAffine needs;
// pixel index i has its centre at the continuous coordinate i + 0.5.
cv::Matx23d InputToPictureMatrix(const PoseRegion& region) {
  // The images of the centres of input pixels (0,0), (1,0) and (0,1) give the two columns and the
  // translation; taking 0.5 off the origin turns continuous coordinates back into pixel indices.
  const Point origin = RegionToPicture(region, {0.5, 0.5});
  const Point alongX = RegionToPicture(region, {1.5, 0.5});
  const Point alongY = RegionToPicture(region, {0.5, 1.5});
  return {alongX.x - origin.x, alongY.x - origin.x, origin.x - 0.5,
          alongX.y - origin.y, alongY.y - origin.y, origin.y - 0.5};
}

PoseResult ReadOutputs(const std::vector<cv::Mat>& outs, const PoseRegion& region) {
  const float* p = outs[0].ptr<float>();
  const auto at = [&](int point) {
    return RegionToPicture(region, {p[point * kPointValues], p[point * kPointValues + 1]});
  };
  PoseResult result;
  for (int i = 0; i < kPoseKeypointCount; ++i) {
    // Value 3 is the visibility logit; z (value 2) and the presence logit (value 4) are not used.
    result.keypoints[i] = {at(i), Sigmoid(p[i * kPointValues + 3])};
  }
  result.bodyCentre = at(kBodyCentrePoint);
  result.bodyExtent = at(kBodyExtentPoint);
  // The person score is used as given, with no sigmoid, unlike the visibility.
  result.personScore = outs[1].ptr<float>()[0];
  result.region = region;
  result.mask.region = region;
  result.mask.size = kPoseInputSize;
  const float* mask = outs[2].ptr<float>();
  // The mask covers the region's input square, so MaskValueAt maps picture points through the same
  // region.
  result.mask.cells.assign(mask, mask + outs[2].total());
  return result;
}

std::string MissingMessage(const std::filesystem::path& path) {
  return "姿勢推定モデルのファイルがありません: " + Utf8FromPath(path);
}

std::string DamagedMessage(const std::filesystem::path& path) {
  return "姿勢推定モデルのファイルが壊れています: " + Utf8FromPath(path);
}

}  // namespace

struct PoseModel::Net {
  cv::dnn::Net net;
};

PoseModel::PoseModel(std::unique_ptr<Net> net) : net_(std::move(net)) {}
PoseModel::PoseModel(PoseModel&&) noexcept = default;
PoseModel& PoseModel::operator=(PoseModel&&) noexcept = default;
PoseModel::~PoseModel() = default;

Result<PoseResult> PoseModel::Run(const PoseImage& image, const PoseRegion& region) {
  // kXrgb32 takes 4 bytes a pixel and kRgb24 3; a stride shorter than that for the width is
  // refused.
  const bool words = image.layout == PixelLayout::kXrgb32;
  if (image.data == nullptr || image.width <= 0 || image.height <= 0 ||
      image.stride < (words ? 4 : 3) * image.width) {
    return Result<PoseResult>::Failure("姿勢推定する画像がありません");
  }
  // The negated test also refuses a NaN side.
  if (!(region.side > 0)) return Result<PoseResult>::Failure(kNoPersonMessage);
  try {
    // The Mat wraps the caller's pixels without copying; the constructor takes a non-const
    // pointer, and the pixels are only read.
    const cv::Mat picture(image.height, image.width, words ? CV_8UC4 : CV_8UC3,
                          const_cast<std::uint8_t*>(image.data), image.stride);
    cv::Mat input;
    // With WARP_INVERSE_MAP the matrix is used as given, from each input pixel to the picture
    // pixel it samples; samples outside the picture take the constant border.
    cv::warpAffine(picture, input, InputToPictureMatrix(region),
                   cv::Size(kPoseInputSize, kPoseInputSize),
                   cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT);
    // 0xffRRGGBB words lie in memory as B, G, R, 0xff on little-endian machines.
    if (words) cv::cvtColor(input, input, cv::COLOR_BGRA2RGB);
    // blobFromImage with scale 1/255 turns bytes into 0..1 floats in the NCHW layout the network
    // takes.
    net_->net.setInput(cv::dnn::blobFromImage(input, 1.0 / 255));
    std::vector<cv::Mat> outs;
    net_->net.forward(outs, kOutputs);
    if (!HasExpectedShapes(outs)) return Result<PoseResult>::Failure("姿勢推定の出力が不正です");
    return ReadOutputs(outs, region);
  } catch (const cv::Exception& e) {
    return Result<PoseResult>::Failure(std::string("姿勢推定に失敗しました: ") + e.what());
  }
}

Result<PoseModel> LoadPoseModel(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload keeps the check from throwing; a path that cannot be examined counts
  // as missing.
  if (!std::filesystem::is_regular_file(path, error)) {
    return Result<PoseModel>::Failure(MissingMessage(path));
  }
  // Silences OpenCV's logging for the whole process before the file is read.
  cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
  auto net = std::make_unique<PoseModel::Net>();
  try {
    net->net = cv::dnn::readNetFromONNX(path.string());
  } catch (const cv::Exception&) {
    return Result<PoseModel>::Failure(DamagedMessage(path));
  }
  PoseModel model(std::move(net));
  // A black RGB picture of the input's size, letterboxed onto itself; any failure of this run,
  // such as outputs of the wrong shape, reports the file as damaged.
  const std::vector<std::uint8_t> blank(3 * kPoseInputSize * kPoseInputSize, 0);
  const PoseImage image{blank.data(), kPoseInputSize, kPoseInputSize, 3 * kPoseInputSize};
  if (!model.Run(image, CalcLetterboxRegion(kPoseInputSize, kPoseInputSize)).IsOk()) {
    return Result<PoseModel>::Failure(DamagedMessage(path));
  }
  return model;
}

}  // namespace lumbatec
