#pragma once

#include <string>
#include <string_view>

#include "headless/content/data_reader.h"

namespace quartermile {

inline constexpr std::string_view kSaveName = "profile.sav";
inline constexpr std::string_view kPreviousSaveName = "profile.previous.sav";
/// The save that a profile from outside last took the place of. The game never reads it.
inline constexpr std::string_view kReplacedSaveName = "profile.replaced.sav";

/// Raised by a change that an older game would misread.
inline constexpr int kSaveVersion = 1;

/// The line "quartermile-save VERSION CHECKSUM", then the sections as one JSON object.
std::string EncodeSave(const Json& sections, int version = kSaveVersion);

/// The sections of a save. Throws `ContentError` when it is cut short, altered or of a newer version.
DataReader DecodeSave(std::string_view bytes, const std::string& fileName);

}  // namespace quartermile
