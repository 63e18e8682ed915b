/*
 * Owns a uniquely named folder under the system's temporary path for as long as the object lives.
 * File names are taken relative to it, and bytes pass through unchanged in both directions.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/options.h"

namespace quartermile {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X characters in place, so the name has to be a writable string and
    // is only final after the call.
    std::string name = std::filesystem::temp_directory_path() / "quartermile-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing a filesystem error, which
    // must not escape a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::Read(std::string_view file) const {
    std::ostringstream bytes;
    // A file that cannot be opened yields an empty string, not an error.
    bytes << std::ifstream(path_ / file, std::ios::binary).rdbuf();
    return bytes.str();
}

void TemporaryFolder::Write(std::string_view file, std::string_view bytes) const {
    // Opening a stream for writing does not create missing folders.
    std::filesystem::create_directories((path_ / file).parent_path());
    std::ofstream(path_ / file, std::ios::binary) << bytes;
}

void TemporaryFolder::CopyShippedContent() const {
    using std::filesystem::copy_options;
    std::filesystem::copy(DefaultContentDirectory(), path_, copy_options::recursive | copy_options::overwrite_existing);
}

}  // namespace quartermile
