/*
 * Stores the volumes, the speed unit and the language, and finds out by comparison when one of
 * them has changed. `noticed_` holds the values last seen: `Apply` refreshes it after a load or
 * reset, and `NoticeChanges` after a change by anyone else.
 */
#include "headless/settings/headless_game_settings.h"

#include <nlohmann/json.hpp>

#include "headless/headless_game.h"
#include "headless/host_events.h"
#include "host/engine/localizer.h"

namespace quartermile {

HeadlessGameSettings::HeadlessGameSettings() {
    Hosted<SaveManager>().Add("settings", *this, SavePolicy::Always);
    listeners_.Add<ClockTickedEvent, &HeadlessGameSettings::NoticeChanges>(Hosted<HostEvents>(), this);
    // Catches a change made after the last tick of the clock.
    listeners_.Add<GameShutdownEvent, &HeadlessGameSettings::NoticeChanges>(Game::GetInstance(), this);
}

const std::vector<std::string>& HeadlessGameSettings::GetLanguagesSupport() const {
    return Hosted<HeadlessGame>().GetWorld().wrapperLanguages;
}

void HeadlessGameSettings::Load(const DataReader& data) {
    Apply({.soundVolume = data["sound"].Float(0, 1),
           .musicVolume = data["music"].Float(0, 1),
           .sfxVolume = data["effects"].Float(0, 1),
           .isSpeedFormatKmH = data["kmh"].Bool(),
           .locale = data["locale"].String()});
}

Json HeadlessGameSettings::Save() const {
    return {{"sound", soundVolume},
            {"music", musicVolume},
            {"effects", sfxVolume},
            {"kmh", isSpeedFormatKmH},
            {"locale", Localizer::GetInstance().GetLocale()}};
}

HeadlessGameSettings::Choices HeadlessGameSettings::GetChoices() const {
    return {soundVolume, musicVolume, sfxVolume, isSpeedFormatKmH, Localizer::GetInstance().GetLocale()};
}

void HeadlessGameSettings::Apply(const Choices& choices) {
    soundVolume = choices.soundVolume;
    musicVolume = choices.musicVolume;
    sfxVolume = choices.sfxVolume;
    isSpeedFormatKmH = choices.isSpeedFormatKmH;
    Localizer::GetInstance().SetLocale(choices.locale);
    // Read back rather than copied from `choices`, so that it holds the locale that the localizer
    // reports. Restored values then do not count as a change at the next tick.
    noticed_ = GetChoices();
}

void HeadlessGameSettings::NoticeChanges() {
    // Most ticks should end here; marking the save without this test would make it changed on
    // every tick.
    if (GetChoices() == noticed_) return;
    noticed_ = GetChoices();
    Hosted<SaveManager>().MarkChanged();
}

}  // namespace quartermile
