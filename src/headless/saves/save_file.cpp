#include "headless/saves/save_file.h"

#include <charconv>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "host/engine/content_error.h"
#include "host/engine/format.h"

namespace quartermile {
namespace {

constexpr std::string_view kSignature = "quartermile-save ";

/// 64-bit FNV-1a. It finds accidents, and is no defence against a player who means to cheat.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

std::string HeaderOf(std::string_view body, int version) {
    return Format("%s%d %s\n", kSignature, version, std::to_string(Checksum(body)));
}

/// 0 when the bytes do not begin as a save does.
int VersionOf(std::string_view bytes) {
    int version = 0;
    if (bytes.starts_with(kSignature)) {
        std::from_chars(bytes.data() + kSignature.size(), bytes.data() + bytes.size(), version);
    }
    return version;
}

}  // namespace

std::string EncodeSave(const Json& sections, int version) {
    // A name typed by the player need not be valid UTF-8, and must not keep the game from saving.
    const std::string body = sections.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    return HeaderOf(body, version) + body;
}

DataReader DecodeSave(std::string_view bytes, const std::string& fileName) {
    const int version = VersionOf(bytes);
    if (version > kSaveVersion) throw ContentError(fileName + ": saved by a newer version of the game");

    const std::size_t headerEnd = bytes.find('\n');
    const std::string_view body = headerEnd == std::string_view::npos ? "" : bytes.substr(headerEnd + 1);
    if (version < 1 || !bytes.starts_with(HeaderOf(body, version))) {
        throw ContentError(fileName + ": damaged, as its checksum does not match");
    }

    DataReader sections = DataReader::Parse(body, fileName);
    if (!sections.GetJson().is_object()) sections.Fail("expected an object");
    return sections;
}

}  // namespace quartermile
