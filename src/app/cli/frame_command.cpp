/*
 * Runs the frame subcommand. ParseFrameArgs checks the arguments, and the video is checked as a
 * file and then opened through FFmpeg. After that, either the clip's frame count, rate and size
 * are written as one JSON line, or one frame is read, encoded as PNG through Qt and written to the
 * output path. Usage errors give 64, unreadable or unwritable files 1, and a frame number outside
 * the clip 2.
 */
#include "app/cli/frame_command.h"

#include <QBuffer>
#include <QImage>
#include <charconv>
#include <optional>
#include <ostream>

#include "app/cli/cli_args.h"
#include "app/cli/cli_message.h"
#include "app/cli/json_writer.h"
#include "digitizer/ffmpeg_video_source.h"
#include "workbook/file_access.h"
#include "workbook/safe_write.h"

namespace lumbatec {

const char* const kFrameHelp =
    "使い方: lumbatec-cli frame VIDEO N -o OUT.png\n"
    "        lumbatec-cli frame VIDEO --info\n"
    "\n"
    "動画 VIDEO のフレーム N (先頭が 0) を元の大きさの PNG ファイルに書き出します。\n"
    "回転の情報がある動画は正立させた向きで書き出します。既存のファイルはバックアップ\n"
    "(.bak) を残して置き換えます。--info はフレーム数、毎秒フレーム数、幅と高さを JSON で\n"
    "出力します: {\"frameCount\":900,\"framesPerSecond\":30,\"width\":1920,\"height\":1080}\n"
    "終了状態: 0 完了、1 動画が読めない・書き込めない、2 フレーム番号が範囲外、64 引数の誤り。\n";

namespace {

struct FrameArgs {
  std::string video;
  std::optional<int> frame;
  std::string output;
  bool info = false;
  std::string usageError;
};

// The whole text must be an int. "12x", "1.5", "", "+3" and numbers beyond int's range fail, while
// "-3" parses.
std::optional<int> ParseFrameNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || last != end) return std::nullopt;
  return value;
}

FrameArgs ParseFrameArgs(const std::vector<std::string>& args) {
  FrameArgs a;
  std::vector<std::string> positional;
  bool optionsEnded = false;  // after "--" every argument is the video or the frame number
  for (size_t i = 0; i < args.size() && a.usageError.empty(); ++i) {
    if (optionsEnded) {
      positional.push_back(args[i]);
    } else if (args[i] == "--") {
      optionsEnded = true;
    } else if (args[i] == "--info") {
      a.info = true;
    } else if (args[i] == "-o" || args[i] == "--output") {
      if (i + 1 >= args.size())
        a.usageError = args[i] + " に値がありません";
      else
        a.output = args[++i];
    } else if (args[i].size() > 1 && args[i][0] == '-' && !ParseFrameNumber(args[i])) {
      a.usageError = "不明なオプションです: " + args[i];
    } else {
      positional.push_back(args[i]);
    }
  }
  if (!a.usageError.empty()) return a;
  // With --info only the video is expected; otherwise the video and then the frame number.
  const size_t wanted = a.info ? 1 : 2;
  if (positional.size() != wanted) {
    a.usageError = a.info ? "動画ファイルを 1 つ指定してください"
                          : "動画ファイルとフレーム番号を指定してください";
    return a;
  }
  a.video = positional[0];
  if (a.info) {
    if (!a.output.empty()) a.usageError = "--info と -o は同時に使えません";
    return a;
  }
  a.frame = ParseFrameNumber(positional[1]);
  if (!a.frame)
    a.usageError = "フレーム番号は整数で指定してください: " + positional[1];
  else if (a.output.empty())
    a.usageError = "出力する PNG ファイルを -o で指定してください";
  return a;
}

std::string InfoJson(const VideoSource& source) {
  JsonWriter json;
  json.BeginObject();
  json.Number("frameCount", source.FrameCount());
  json.Number("framesPerSecond", source.FramesPerSecond());
  json.Number("width", source.Width());
  json.Number("height", source.Height());
  json.EndObject();
  return json.Text();
}

std::optional<std::string> PngBytes(const VideoFrame& frame) {
  // The image wraps the frame's pixels at 4 bytes per pixel with rows width * 4 bytes apart, so
  // pixels must hold width * height * 4 bytes. The PNG is encoded into memory, and nullopt means
  // Qt could not encode it.
  const QImage image(reinterpret_cast<const uchar*>(frame.pixels.data()), frame.width, frame.height,
                     frame.width * 4, QImage::Format_RGB32);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return std::nullopt;
  return bytes.toStdString();
}

}  // namespace

int RunFrameCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (IsHelp(args)) {
    out << kFrameHelp;
    return kExitDone;
  }
  const FrameArgs a = ParseFrameArgs(args);
  if (!a.usageError.empty()) {
    return CliUsageError(err, "frame", a.usageError);
  }
  if (const std::optional<std::string> why = WhyNotAFile(PathFromUtf8(a.video))) {
    err << "lumbatec-cli frame: " << *why << "\n";
    return kExitFailed;
  }
  auto opened = FfmpegVideoSource::Open(a.video);
  if (!opened.IsOk()) {
    err << "lumbatec-cli frame: " << a.video << ": " << opened.Message() << "\n";
    return kExitFailed;
  }
  VideoSource& source = *opened.Value();
  if (a.info) {
    out << InfoJson(source) << "\n";
    return kExitDone;
  }
  // With a count of 900, frames 900 and -1 both exit with 2 and a message naming the range 0 to
  // 899. A frame in range that fails to read exits with 1.
  const auto frame = source.Read(*a.frame);
  // Out of range also when a cut-off file has turned out shorter while reading.
  if (*a.frame < 0 || *a.frame >= source.FrameCount()) {
    err << "lumbatec-cli frame: フレーム番号は 0 から " << source.FrameCount() - 1
        << " までです: " << *a.frame << "\n";
    return kExitInvalidInput;
  }
  if (!frame.IsOk()) {
    err << "lumbatec-cli frame: " << frame.Message() << "\n";
    return kExitFailed;
  }
  const std::optional<std::string> png = PngBytes(frame.Value());
  // A PNG encoding failure becomes a failed status, so both failures share one message path and
  // status 1.
  const Status written =
      png ? SafeWrite(PathFromUtf8(a.output), *png) : Status::Failure("PNG に変換できません");
  if (!written.IsOk()) {
    err << "lumbatec-cli frame: " << written.Message() << "\n";
    return kExitFailed;
  }
  return kExitDone;
}

}  // namespace lumbatec
