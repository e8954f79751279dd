/*
 * Implements the video form of the pose subcommand. It parses the video, the output workbook, the
 * frame range, the model and the model inputs. It then drives a MainController behind a headless
 * view whose save dialog answers with the output path. The output workbook is read and loaded into
 * the controller's state before any frame is processed, and the inputs are recalculated. Each
 * frame of the range is estimated, stored as a set and reported as a JSON line, and the workbook
 * is saved once at the end. A still-modified state or any collected message makes the run fail.
 */
#include "app/cli/pose_video_command.h"

#include <optional>
#include <ostream>

#include "app/cli/cli_args.h"
#include "app/cli/cli_message.h"
#include "app/cli/headless_view.h"
#include "app/cli/json_writer.h"
#include "app/cli/pose_command.h"
#include "app/cli/workbook_commands.h"
#include "digitizer/ffmpeg_video_source.h"
#include "digitizer/measure_posture.h"
#include "digitizer/pose_video_store.h"
#include "model/number_text.h"
#include "model/read_inputs.h"
#include "workbook/file_access.h"
#include "workbook/parameter_file.h"

namespace lumbatec {

namespace {

struct PoseVideoArgs {
  std::string video;
  std::string output;
  std::string model;
  std::string cameraAngle;  // as typed into the digitizer's box
  // These stay empty when not given, so the video's default range fills them later.
  std::optional<int> first, last, every;
  bool keep = false;
  EvaluateOptions evaluate;  // KEY=VALUE inputs, --anthropometry, --criterion
  std::string usageError;
};

// Accepts only whole numbers from least up to 1e9. With least 0, values such as 2.5, -1, or text
// that ParseNumber rejects all give nullopt. The upper bound keeps the cast to int in range.
std::optional<int> FrameNumber(const std::string& text, int least) {
  const std::optional<double> n = ParseNumber(text);
  if (!n || *n < least || *n > 1e9 || *n != static_cast<int>(*n)) return std::nullopt;
  return static_cast<int>(*n);
}

PoseVideoArgs ParsePoseVideoArgs(const std::vector<std::string>& args) {
  PoseVideoArgs a;
  std::vector<std::string> inputs;  // handed to the parser of evaluate
  bool optionsEnded = false;          // after "--" every argument is the video
  // The loop stops at the first error, unlike the single-picture parser.
  for (size_t i = 0; i < args.size() && a.usageError.empty(); ++i) {
    const std::string& arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg == "--keep") {
      a.keep = true;
    } else if (optionsEnded || (arg.rfind("-", 0) != 0 && arg.find('=') == std::string::npos)) {
      if (!a.video.empty()) a.usageError = "動画は 1 つだけ指定してください";
      a.video = arg;
    } else if (arg.rfind("-", 0) != 0) {
      inputs.push_back(arg);
    } else if (i + 1 >= args.size()) {
      a.usageError = arg + " に値がありません";
    } else {
      const std::string& value = args[++i];
      // Picks the frame field that receives the value. --every must be at least 1, so a step of 0
      // cannot get through, while --first and --last may be 0.
      std::optional<int>* frame = arg == "--first"   ? &a.first
                                  : arg == "--last"  ? &a.last
                                  : arg == "--every" ? &a.every
                                                     : nullptr;
      if (frame) {
        *frame = FrameNumber(value, arg == "--every" ? 1 : 0);
        if (!*frame)
          a.usageError =
              arg + " には " + (arg == "--every" ? "1" : "0") + " 以上の整数を指定してください";
      } else if (arg == "-o" || arg == "--output") {
        a.output = value;
      } else if (arg == "--model") {
        a.model = value;
      } else if (arg == "--camera-angle") {
        a.cameraAngle = value;
      } else if (arg == "--height") {
        // --height is a shorthand for the Height=VALUE input.
        inputs.push_back("Height=" + value);
      } else {
        // Any other option, such as --anthropometry or --criterion, is passed on with its value to
        // the evaluate parser.
        inputs.push_back(arg);
        inputs.push_back(value);
      }
    }
  }
  if (!a.usageError.empty()) return a;
  // The collected inputs are parsed only after the loop. A missing video or output is reported
  // only when everything else parsed.
  const ParsedEvaluate parsed = ParseEvaluateArgs(inputs);
  a.evaluate = parsed.options;
  a.usageError = parsed.usageError;
  if (a.usageError.empty() && a.video.empty()) a.usageError = "動画を指定してください";
  if (a.usageError.empty() && a.output.empty())
    a.usageError = "書き出すパラメータファイルを -o で指定してください";
  return a;
}

// Answers the save dialog of a new workbook with the output file.
class PoseVideoView : public HeadlessView {
 public:
  explicit PoseVideoView(std::string output) : output_(std::move(output)) {}
  std::optional<std::string> AskSavePath(const FileDialogRequest&) override { return output_; }

 private:
  std::string output_;
};

// stored is "yes" only when storing succeeded and returned true. When no person was found, the
// frame's own message replaces the store's.
std::string FrameJson(const ProposedVideoFrame& f, const Result<bool>& stored) {
  JsonWriter j;
  j.BeginObject();
  j.Number("frame", f.frame);
  j.String("set", FrameSetName(f.frame));
  j.String("stored", stored.IsOk() && stored.Value() ? "yes" : "no");
  if (f.found) j.String("facing", std::string(1, f.proposal.facing));
  const std::string& message = f.found ? stored.Message() : f.message;
  if (!message.empty()) j.String("message", message);
  j.EndObject();
  return j.Text();
}

}  // namespace

int RunPoseVideoCommand(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
  const PoseVideoArgs a = ParsePoseVideoArgs(args);
  if (!a.usageError.empty()) {
    return CliUsageError(err, "pose", a.usageError);
  }
  auto fail = [&](const std::string& message) {
    err << "lumbatec-cli pose: " << message << "\n";
    return kExitFailed;
  };
  if (const std::optional<std::string> why = WhyNotAFile(PathFromUtf8(a.video))) return fail(*why);
  // The output's sets, none when it is new; read first, so that no long run goes for nothing.
  Result<ParameterFileContents> read = ReadParameterFileAt(PathFromUtf8(a.output));
  if (!read.IsOk()) return fail(read.Message());
  // A workbook with more sets than are written back is refused before the long run starts.
  if (read.Value().moreSets) return fail(MoreSetsNotWritten(a.output));
  ParameterFileContents& workbook = read.Value();
  Result<std::unique_ptr<FfmpegVideoSource>> video = FfmpegVideoSource::Open(a.video);
  if (!video.IsOk()) return fail(video.Message());
  Result<PoseModel> model =
      LoadPoseModel(a.model.empty() ? DefaultPoseModelPath() : PathFromUtf8(a.model));
  if (!model.IsOk()) return fail(model.Message());
  const std::optional<ParameterFileOptions>& options = workbook.options;

  PoseVideoView view(a.output);
  MainController controller(view);
  MainState& s = controller.MutableState();
  Settings settings = DefaultSettings("");
  settings.AnthropometryMethod = a.evaluate.anthropometryMethod;
  settings.CompressionCriterion = a.evaluate.compressionCriterion;
  settings.SavePolicy = 2;
  // The results and position choices come from the output workbook when it has them, so saving
  // keeps them.
  settings.SaveResults = options ? options->SaveResults : 2;
  if (options) settings.AddPosition = options->AddPosition;
  controller.ApplySettings(settings);
  // The state is set up as if the output file had been opened: its path, its stamp and its sets.
  s.filePath = a.output;
  s.disk.stamp = workbook.stamp;
  s.list = std::move(workbook.list);
  // current is 1 for the first set, or 0 when the workbook has none.
  s.list.current = s.list.Count() > 0 ? 1 : 0;
  s.UiReady = true;
  StoredInputs inputs = a.evaluate.inputs;
  PutStoredInputs(inputs, s.form);
  // When recalculation fails, ReadInputs runs again only to get the tag and message of the failing
  // input.
  if (!controller.RecalculateFromInputs()) {
    const InputCheck check = ReadInputs(s.form, s.model);
    err << "lumbatec-cli pose: " << check.message << " (" << check.tag << ")\n";
    return kExitInvalidInput;
  }

  // The video's default range is taken first, and only the bounds given on the command line
  // replace its parts.
  PoseFrameRange range = DefaultPoseFrameRange(*video.Value());
  range.first = a.first.value_or(range.first);
  range.last = a.last.value_or(range.last);
  range.every = a.every.value_or(range.every);
  const float cameraAngle = CameraAngleFromText(a.cameraAngle);
  const ExistingFrameSets existing =
      a.keep ? ExistingFrameSets::Keep : ExistingFrameSets::Overwrite;
  // Each Next call gives the following frame of the range. Every frame, found or not, gets a JSON
  // line.
  PoseVideoRun run(*video.Value(), model.Value(), range);
  while (!run.Finished()) {
    const ProposedVideoFrame f = run.Next();
    const Result<bool> stored = StoreProposedFrame(controller, f, cameraAngle, existing);
    out << FrameJson(f, stored) << "\n";
  }
  // Saved once after all frames. The headless view answers Yes to Yes/No questions and takes the
  // escape button of choices, so a save that is held back shows up as a message or as a state
  // still modified.
  controller.OnSaveWorkbook();
  // Any message counts as failure, even when the save went through, and all of them are printed on
  // err.
  if (s.Modified || !view.messages.empty()) {
    for (const MessageRequest& m : view.messages) WriteCliMessage(err, "pose", m.title + ": " + m.text);
    return kExitFailed;
  }
  return kExitDone;
}

}  // namespace lumbatec
