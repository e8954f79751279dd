// Helpers of the lumbatec-cli tests: a subcommand run into strings, and a workbook of a few
// sets in a scratch folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "workbook/parameter_file.h"
#include "workbook_test_support.h"

namespace lumbatec::test {

// What a subcommand returned and wrote.
struct CliRun {
  int status;
  std::string out;
  std::string err;
};

using CliCommand = int (*)(const std::vector<std::string>& args, std::ostream& out,
                           std::ostream& err);

inline CliRun RunCli(CliCommand command, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = command(args, out, err);
  return {status, out.str(), err.str()};
}

// A workbook of the given sets, written into a fresh folder that goes with the object.
struct ScratchWorkbook {
  ScratchWorkbook(std::string_view fileName, std::vector<StoredSet> sets,
                  ParameterFileOptions options = {1, 1})
      : path(folder / fileName) {
    ParameterList list;
    list.sets = std::move(sets);
    EXPECT_TRUE(WriteParameterFile(path, list, options).IsOk());
  }

  ScratchFolder folder;
  std::filesystem::path path;
};

}  // namespace lumbatec::test
