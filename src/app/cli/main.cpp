// lumbatec-cli: the model and the workbooks without a window.
#include <iostream>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#include <string>
#include <vector>

#include "app/cli/cli_args.h"
#include "app/cli/evaluate_command.h"
#include "app/cli/export_command.h"
#include "app/cli/frame_command.h"
#include "app/cli/measure_command.h"
#include "app/cli/pdf_command.h"
#include "app/cli/pose_command.h"
#include "app/cli/sweep_command.h"
#include "app/cli/workbook_commands.h"

namespace {

// Goes to stderr when the subcommand is missing or unknown, and to stdout when help is asked for.
const char* const kUsage =
    "使い方: lumbatec-cli SUBCOMMAND [引数 ...]\n"
    "\n"
    "サブコマンド:\n"
    "  evaluate   姿勢パラメータセットを評価して JSON で出力する\n"
    "  report     パラメータファイルのセットの計算結果の文章を出力する\n"
    "  recalc     パラメータファイルの全セットを再計算して結果を保存する\n"
    "  pdf        パラメータファイルのセットの報告書を PDF に書き出す\n"
    "  measure    パラメータファイルのセットのランドマークから姿勢を計測する\n"
    "  export     パラメータファイルの全セットの表を CSV に書き出す\n"
    "  frame      動画の 1 フレームを PNG に書き出す (--info で動画の情報)\n"
    "  pose       画像の人物の標点を姿勢推定モデルで推定する\n"
    "  sweep      1 つの入力を変えたときの結果の推移 (感度分析) を CSV で出力する\n"
    "\n"
    "各サブコマンドの説明: lumbatec-cli SUBCOMMAND --help\n";

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // In text mode the Windows runtime turns each LF into CR LF, so a line that already ends in CR
  // LF would get a second CR.
  _setmode(_fileno(stdout), _O_BINARY);  // reports carry their own CR LF
#endif
  // argv[0], the program's name, is dropped. args[0] is then the subcommand, and rest holds its
  // arguments.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << kUsage;
    return lumbatec::kExitUsage;
  }
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  // Help that is asked for counts as success and goes to stdout. No subcommand at all is a usage
  // error and goes to stderr.
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kUsage;
    return lumbatec::kExitDone;
  }
  // Names are matched exactly, case included. Each subcommand receives only the arguments after
  // its name, and its return value becomes the process exit status.
  if (command == "evaluate") return lumbatec::RunEvaluateCommand(rest, std::cout, std::cerr);
  if (command == "report") return lumbatec::RunReportCommand(rest, std::cout, std::cerr);
  if (command == "recalc") return lumbatec::RunRecalcCommand(rest, std::cout, std::cerr);
  if (command == "sweep") return lumbatec::RunSweepCommand(rest, std::cout, std::cerr);
  if (command == "export") return lumbatec::RunExportCommand(rest, std::cout, std::cerr);
  if (command == "pdf") return lumbatec::RunPdfCommand(rest, std::cout, std::cerr);
  if (command == "measure") return lumbatec::RunMeasureCommand(rest, std::cout, std::cerr);
  if (command == "frame") return lumbatec::RunFrameCommand(rest, std::cout, std::cerr);
  if (command == "pose") return lumbatec::RunPoseCommand(rest, std::cout, std::cerr);
  // An unknown name is echoed before the usage text, and the run ends with the usage status.
  std::cerr << "lumbatec-cli: 不明なサブコマンドです: " << command << "\n" << kUsage;
  return lumbatec::kExitUsage;
}
