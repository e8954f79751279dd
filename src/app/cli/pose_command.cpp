/*
 * Implements the pose subcommand for a single picture. If -o or --output appears before any "--",
 * the whole argument list is handed to the video form instead. Otherwise it parses one image path
 * and an optional model path, loads the image as 24-bit RGB, loads the pose network and runs it.
 * It then turns the result into six landmark proposals and prints them as one JSON line. Each
 * failure along the way prints one message on err and returns the failure status.
 */
#include "app/cli/pose_command.h"

#include <QImage>
#include <QString>
#include <ostream>
#include <system_error>

#include "app/cli/cli_args.h"
#include "app/cli/cli_message.h"
#include "app/cli/json_writer.h"
#include "app/cli/pose_video_command.h"
#include "digitizer/pose_estimator.h"
#include "digitizer/pose_landmarks.h"
#include "workbook/file_access.h"

namespace lumbatec {

const char* const kPoseHelp =
    "使い方: lumbatec-cli pose IMAGE [--model FILE.onnx]\n"
    "        lumbatec-cli pose VIDEO -o OUT.pdt [--every N] [--first N] [--last N]\n"
    "                          [--height CM] [KEY=VALUE ...] [--camera-angle DEG] [--keep]\n"
    "                          [--anthropometry 1|2] [--criterion 1|2|3] [--model FILE.onnx]\n"
    "\n"
    "姿勢推定モデルで画像の人物の 6 つの標点 (頭頂部・肩関節・大転子・膝関節・足関節・\n"
    "荷物) と向きを推定し、1 行の JSON で出力します:\n"
    "  {\"image\": パス, \"width\": 幅, \"height\": 高さ, \"facing\": \"R\" または \"L\",\n"
    "   \"landmarks\": {\"Head\", \"Shoulder\", \"Troch\", \"Knee\", \"Foot\", \"Load\" ごとに\n"
    "   {\"fraction\": [幅と高さに対する比 x, y], \"pixel\": [画素 x, y],\n"
    "    \"confidence\": 確からしさ 0～1}}}\n"
    "確からしさが 0.5 未満の標点は確認してください。\n"
    "\n"
    "-o を指定すると動画の N フレームごと (既定は約 1 秒に 2 フレーム、範囲の既定は全体) に\n"
    "推定し、画像計測の「決定＆保存」と同じく姿勢を計測して、フレーム番号 6 桁の名前の\n"
    "セットとしてパラメータファイル OUT.pdt に保存します (既存のファイルには追加し、同じ\n"
    "名前のセットは上書き、--keep では残します)。身長などは KEY=VALUE (evaluate と同じ\n"
    "キー、Height は cm) または --height で指定し、指定しない値は既定のセットの値です。\n"
    "フレームごとに 1 行の JSON ({\"frame\", \"set\", \"stored\", \"facing\", \"message\"}) を\n"
    "出力します。\n"
    "\n"
    "オプション:\n"
    "  --model FILE.onnx  姿勢推定モデル (既定はプログラムと同じフォルダーの\n"
    "                     blazepose-full.onnx)\n"
    "  --camera-angle DEG 計測のカメラアングル (既定 90)\n"
    "  --help             この説明を表示する\n"
    "\n"
    "終了状態: 0 完了、1 画像・動画・モデルを読めない、人物が見つからない、書き込めない、\n"
    "          2 入力値エラー、64 引数の誤り。\n";

namespace {

// The landmark names of the parameter file's columns (XpHead, XpShoulder, ...).
const char* const kLandmarkKeys[kProposedLandmarkCount] = {"Head", "Shoulder", "Troch",
                                                           "Knee", "Foot",     "Load"};

struct PoseArgs {
  std::string image;
  std::string model;
  std::string usageError;
};

PoseArgs ParsePoseArgs(const std::vector<std::string>& args) {
  PoseArgs a;
  bool optionsEnded = false;  // after "--" every argument is a picture
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!optionsEnded && args[i] == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && args[i] == "--model" && i + 1 < args.size()) {
      a.model = args[++i];
    } else if (!optionsEnded && !args[i].empty() && args[i][0] == '-') {
      a.usageError = "不明なオプションです: " + args[i];
    } else if (a.image.empty()) {
      a.image = args[i];
    } else {
      a.usageError = "画像は 1 つだけ指定してください";
    }
  }
  // The missing-image message is set only when no other error was found first.
  if (a.usageError.empty() && a.image.empty()) a.usageError = "画像を指定してください";
  return a;
}

std::string ProposalJson(const std::string& image, int width, int height,
                         const LandmarkProposal& p) {
  JsonWriter json;
  json.BeginObject();
  json.String("image", image);
  // The integer sizes are widened to double and print as whole numbers, for example 640.
  json.Number("width", width);
  json.Number("height", height);
  // The proposal's facing is a single character, written as a one-character string.
  json.String("facing", std::string(1, p.facing));
  json.BeginObject("landmarks");
  for (int i = 0; i < kProposedLandmarkCount; ++i) {
    json.BeginObject(kLandmarkKeys[i]);
    json.Point("fraction", p.points[i].x, p.points[i].y);
    // Pixel coordinates are the fractions scaled by the picture size. For example, an x fraction
    // of 0.5 on a 640-wide picture gives 320.
    json.Point("pixel", p.points[i].x * width, p.points[i].y * height);
    json.Number("confidence", p.confidence[i]);
    json.EndObject();
  }
  json.EndObject();
  json.EndObject();
  return json.Text();
}

}  // namespace

// Finds the running program through the /proc/self/exe link. Where that link cannot be read, the
// model file is looked for in the current directory instead.
std::filesystem::path DefaultPoseModelPath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::current_path() : program.parent_path()) / kPoseModelFileName;
}

int RunPoseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (IsHelp(args)) {
    out << kPoseHelp;
    return kExitDone;
  }
  // Only arguments before "--" are scanned, so an argument named -o after "--" is taken as a
  // picture, not as the switch to video mode.
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "-o" || arg == "--output") return RunPoseVideoCommand(args, out, err);
  }
  const PoseArgs a = ParsePoseArgs(args);
  if (!a.usageError.empty()) {
    return CliUsageError(err, "pose", a.usageError);
  }
  // The path is checked first, so a missing or unsuitable file gets its own reason rather than
  // only a failure to decode.
  if (const std::optional<std::string> why = WhyNotAFile(PathFromUtf8(a.image))) {
    err << "lumbatec-cli pose: " << *why << "\n";
    return kExitFailed;
  }
  // Converting to RGB888 gives the network three bytes per pixel, whatever the file's own format.
  const QImage picture =
      QImage(QString::fromStdString(a.image)).convertToFormat(QImage::Format_RGB888);
  if (picture.isNull()) {
    err << "lumbatec-cli pose: 画像を読み込めません: " << a.image << "\n";
    return kExitFailed;
  }
  Result<PoseModel> model =
      LoadPoseModel(a.model.empty() ? DefaultPoseModelPath() : PathFromUtf8(a.model));
  if (!model.IsOk()) {
    err << "lumbatec-cli pose: " << model.Message() << "\n";
    return kExitFailed;
  }
  // The stride is passed separately because QImage pads each scan line to a multiple of four
  // bytes. For example, a 3-pixel RGB888 row takes 12 bytes, not 9.
  const PoseImage image{picture.constBits(), picture.width(), picture.height(),
                        static_cast<int>(picture.bytesPerLine())};
  const Result<PoseResult> pose = EstimatePose(model.Value(), image);
  if (!pose.IsOk()) {
    err << "lumbatec-cli pose: " << pose.Message() << "\n";
    return kExitFailed;
  }
  // The proposal is placed using the picture's size, and the JSON below gives both fractions and
  // pixels.
  const LandmarkProposal proposal =
      CalcLandmarkProposal(pose.Value(), picture.width(), picture.height());
  out << ProposalJson(a.image, picture.width(), picture.height(), proposal) << "\n";
  return kExitDone;
}

}  // namespace lumbatec
