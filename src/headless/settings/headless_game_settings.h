#pragma once

#include "headless/saves/save_manager.h"
#include "host/engine/events.h"
#include "host/services/game_settings.h"

namespace quartermile {

/// Keeps the settings and the localizer's language. They belong to the device, so they stay when the profile is
/// replaced, and are stored also while profile saving is off.
class HeadlessGameSettings final : public GameSettings, private SaveSection, private EventReceiver {
public:
    HeadlessGameSettings();

    const std::vector<std::string>& GetLanguagesSupport() const override;

private:
    struct Choices {
        float soundVolume = 1;
        float musicVolume = 1;
        float sfxVolume = 1;
        bool isSpeedFormatKmH = true;
        std::string locale = "en";

        bool operator==(const Choices&) const = default;
    };

    void Reset() override { Apply({}); }
    void Load(const DataReader& data) override;
    Json Save() const override;

    Choices GetChoices() const;
    void Apply(const Choices& choices);
    void NoticeChanges();

    Choices noticed_;
};

}  // namespace quartermile
