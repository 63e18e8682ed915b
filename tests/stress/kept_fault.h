#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "stress/rounds.h"

namespace quartermile {

/// Writes into `folder` what replays the fault, and answers with the command line that replays it, through `program`
/// (the console, or a script that runs it). The command leaves the kept files as they are, so that it replays the
/// fault as often as it is run.
std::string KeepFault(const Fault& fault, const std::filesystem::path& folder, std::string_view program = "tools/play");

}  // namespace quartermile
