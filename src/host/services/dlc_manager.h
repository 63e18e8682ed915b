#pragma once

#include <cstdint>
#include <string>

#include "host/engine/host.h"

namespace quartermile {

/// The downloadable content pack.
class DLCManager : public Service<DLCManager> {
public:
    virtual bool IsLoaded() const = 0;
    /// Bytes.
    virtual std::int64_t GetDownloadContentSize() const = 0;
    virtual std::string GetCurrentContextVersion() const = 0;
};

/// Unlike the build constants, this turns true while the game runs.
inline bool IS_DLC_LOADED() { return DLCManager::GetInstance().IsLoaded(); }

}  // namespace quartermile
