#pragma once

namespace quartermile {

/// Registers the popup that downloads the content pack. Afterwards it emits "Trigger.ContentDownloaded", which a screen
/// that shows the pack accepts to load itself again; over any other screen the popup only closes.
class DownloadPopup final {
public:
    DownloadPopup();
};

}  // namespace quartermile
