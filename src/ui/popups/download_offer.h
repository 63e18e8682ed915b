#pragma once

#include <string_view>

#include "host/engine/widgets.h"

namespace quartermile {

/// Whether the player must download the content pack before seeing the bike in the garage.
bool MustDownloadBike(std::string_view bikeId);

/// Writes the size of the pack into the "TextArea" below `block`.
void ShowDownloadSize(const Widget& block);

/// Makes the "download_btn" below `block` open the download popup.
void ListenToDownloadButton(const Widget& block, ListenerGroup& listeners);

}  // namespace quartermile
