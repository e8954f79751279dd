// lumbatec-cli pdf: the printed report of one set of a parameter file as an A4 PDF.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace lumbatec {

int RunPdfCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kPdfHelp;

}  // namespace lumbatec
