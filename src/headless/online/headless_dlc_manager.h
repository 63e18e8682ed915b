#pragma once

#include "headless/saves/save_manager.h"
#include "host/services/dlc_manager.h"

namespace quartermile {

/// The pack belongs to the device, so it stays when the profile is replaced.
class HeadlessDLCManager final : public DLCManager, private SaveSection {
public:
    HeadlessDLCManager();

    bool IsLoaded() const override;
    std::int64_t GetDownloadContentSize() const override { return 191'365'120; }
    std::string GetCurrentContextVersion() const override { return "1"; }
    void Download();

private:
    void Reset() override { downloaded_ = false; }
    void Load(const DataReader& data) override;
    Json Save() const override;

    bool downloaded_ = false;
};

}  // namespace quartermile
