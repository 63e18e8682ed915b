#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "host/engine/widgets.h"
#include "ui/settings/page.h"
#include "ui/social/facebook_service_widget.h"

namespace quartermile {

/// The main settings. Built while the game is paused it has only the volumes and the speed unit, and needs no other
/// widgets; otherwise also the social login and, in the freemium edition, the push notifications.
class SettingsPage final : public Page {
public:
    explicit SettingsPage(WidgetPtr layout);

    void Load() override;
    void Unload() override;

private:
    /// A slider with its fill and the number that rides on its knob.
    class VolumeRow {
    public:
        explicit VolumeRow(const Widget& row);

        SliderBar& GetSlider() const { return *slider_; }
        void ShowSliderValue() const;

    private:
        std::shared_ptr<ProgressBar> progress_;
        std::shared_ptr<SliderBar> slider_;
        std::shared_ptr<TransformBox> numberBox_;
        std::shared_ptr<TextLabel> number_;
    };

    /// A switch between two words, each of which has a highlighted and a muted label.
    class LabelledSwitch {
    public:
        LabelledSwitch(const Widget& page, std::string_view id, std::string_view offWord, std::string_view onWord);

        ToggleSwitch& GetSwitch() const { return *switch_; }
        void Highlight(bool on) const;

    private:
        std::shared_ptr<ToggleSwitch> switch_;
        WidgetPtr offWhite_, offGray_, onWhite_, onGray_;
    };

    void LoadNotifications();
    void LoadSpeedFormat();
    void LoadVolumes();
    void UpdateFacebookStatusLabel();
    void OnSpeedFormatChanged();
    void OnNotificationsEnabled();

    std::array<VolumeRow, 3> volumeRows_;
    LabelledSwitch speedSwitch_;
    std::optional<LabelledSwitch> notificationSwitch_;
    std::shared_ptr<TextLabel> facebookStatus_;
    std::optional<FacebookServiceWidget> facebookWidget_;
};

}  // namespace quartermile
