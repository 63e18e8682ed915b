/*
 * Writes a fault's script and files into an emptied folder and builds the shell command that
 * replays them. The first folder in each file's path, such as "save" or "content", also becomes an
 * option of that command.
 */
#include "stress/kept_fault.h"

#include <fstream>
#include <set>

#include "console/options.h"
#include "host/engine/format.h"

namespace quartermile {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

std::string KeepFault(const Fault& fault, const fs::path& folder, std::string_view program) {
    fs::remove_all(folder);
    WriteFile(folder / "replay.play", fault.script);
    std::set<std::string> parts;
    for (const auto& [path, bytes] : fault.files) {
        const std::string part = path.substr(0, path.find('/'));
        // The insertion succeeds only the first time a part is met, so the shipped content is
        // copied once, before the first damaged file is written over it. Copying afterwards would
        // run into that file.
        if (parts.insert(part).second && part == "content") {
            fs::copy(DefaultContentDirectory(), folder / part, fs::copy_options::recursive);
        }
        WriteFile(folder / path, bytes);
    }
    // A game writes to its save as it plays, so it plays on a fresh copy of the kept one.
    std::string command;
    if (parts.contains("save")) {
        command = Format("rm -rf %s && cp -r %s %s && ", (folder / "played").string(), (folder / "save").string(),
                         (folder / "played").string());
    }
    command += program;
    for (const std::string& part : parts) {
        command += Format(" --%s %s", part, (folder / (part == "save" ? "played" : part)).string());
    }
    return Format("%s %s", command, (folder / "replay.play").string());
}

}  // namespace quartermile
