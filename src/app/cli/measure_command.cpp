/*
 * Implements the measure subcommand. It parses a set selection and a camera-angle text, then reads
 * the parameter file. It picks sets by 1-based number, by name, or all of them when neither is
 * given. For each chosen set it writes one JSON line with the posture measured from the set's
 * stored landmarks. A set that cannot be measured raises the exit status to the invalid-input
 * code, but every chosen set still gets its line.
 */
#include "app/cli/measure_command.h"

#include <optional>
#include <ostream>

#include "app/cli/cli_args.h"
#include "app/cli/cli_message.h"
#include "app/cli/json_writer.h"
#include "app/cli/workbook_commands.h"
#include "digitizer/measure_posture.h"
#include "model/empty_value.h"
#include "workbook/parameter_file.h"

namespace lumbatec {

const char* const kMeasureHelp =
    "使い方: lumbatec-cli measure FILE.pdt [--set N | --name NAME] [--camera-angle DEG]\n"
    "\n"
    "パラメータファイルのセットに保存されたランドマーク (姿勢フレーム) を、画像計測の\n"
    "「決　定」と同じ方法で計測します。セットごとに 1 行の JSON を出力します: セット名、\n"
    "向き、使ったカメラアングル、Nk T Rh K V (度) と Ld Lh (m)。身長はセットの身長です。\n"
    "ランドマークのないセットはその旨を出力します。既定は全セット、カメラアングルは 90 です\n"
    "(画像計測のアングル欄と同じく、数値でないときや 10 未満・170 を超えるときは 90)。\n"
    "終了状態: 0 完了、1 ファイルやセットが見つからない、2 計測できないセットがある、\n"
    "64 引数の誤り。\n";

namespace {

struct MeasureArgs : WorkbookSelection {
  std::string cameraAngle;  // as typed into the digitizer's box
};

MeasureArgs ParseMeasureArgs(const std::vector<std::string>& args) {
  MeasureArgs a;
  // Only --camera-angle is handled beyond the selection options. An empty return accepts the
  // option, and any other option name returns the error text.
  const auto option = [&a](const std::string& arg, const std::string& value) -> std::string {
    if (arg != "--camera-angle") return "不明なオプションです: " + arg;
    a.cameraAngle = value;
    return "";
  };
  ParseWorkbookSelection(args, true, option, a);
  return a;
}

// One line for a set; false when its landmarks cannot be measured.
bool WriteMeasuredSet(const StoredSet& set, float cameraAngle, std::ostream& out) {
  JsonWriter j;
  j.BeginObject();
  j.String("name", set.Name);
  const PostureFrame frame = FrameFromValues(set.Landmarks);
  const double height = set.Numbers[StoredSet::Height];
  bool measured = true;
  // A set with no landmarks gets a message but still counts as measured, so it leaves the exit
  // status alone. A missing height does count as a failure.
  if (IsEmptyFrame(frame)) {
    j.String("message", "ランドマークがありません");
  } else if (IsEmptyValue(height)) {
    j.String("message", "身長がありません");
    measured = false;
  } else {
    const Facing facing = FacingFromText(set.FDirec);
    // The set's height is divided by 100 before measuring, so a stored 170 is passed as 1.7.
    const Measurement m = MeasurePosture(frame, facing, cameraAngle, height / 100);
    measured = m.ok;
    if (m.ok) {
      const MeasuredPosture& p = m.posture;
      j.String("facing", FacingText(facing));
      j.Number("cameraAngle", p.cameraAngle);
      // The seven values are written in this order, which becomes the key order of the output
      // line.
      const std::pair<const char*, double> values[] = {{"Nk", p.Nk}, {"T", p.T}, {"Rh", p.Rh},
                                                       {"K", p.K},   {"V", p.V}, {"Ld", p.Ld},
                                                       {"Lh", p.Lh}};
      for (const auto& [key, value] : values) j.Number(key, value);
    } else {
      j.String("message", m.message);
    }
  }
  j.EndObject();
  out << j.Text() << "\n";
  return measured;
}

}  // namespace

int RunMeasureCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (IsHelp(args)) {
    out << kMeasureHelp;
    return kExitDone;
  }
  const MeasureArgs a = ParseMeasureArgs(args);
  if (!a.usageError.empty()) {
    return CliUsageError(err, "measure", a.usageError);
  }
  const std::optional<ParameterFileContents> read = ReadWorkbookSets(a.path, "measure", err);
  if (!read) return kExitFailed;
  const std::vector<StoredSet>& sets = read->list.sets;
  std::vector<const StoredSet*> chosen;
  for (size_t i = 0; i < sets.size(); ++i) {
    // --set is 1-based, so --set 1 picks sets[0], and it is checked before --name. With neither
    // given, every set is wanted.
    const bool wanted =
        a.set ? static_cast<int>(i) + 1 == *a.set : (!a.name || sets[i].Name == *a.name);
    if (wanted) chosen.push_back(&sets[i]);
  }
  // A number beyond the set count, or a name that no set has, leaves nothing chosen.
  if (chosen.empty()) {
    err << "lumbatec-cli measure: 指定されたセットがありません\n";
    return kExitFailed;
  }
  // The text is converted once, and the same angle is used for every chosen set.
  const float cameraAngle = CameraAngleFromText(a.cameraAngle);
  int status = kExitDone;
  for (const StoredSet* set : chosen) {
    // A failure does not stop the loop, so later sets are still written.
    if (!WriteMeasuredSet(*set, cameraAngle, out)) status = kExitInvalidInput;
  }
  return status;
}

}  // namespace lumbatec
