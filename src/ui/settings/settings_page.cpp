/*
 * Connects the main settings to their widgets: volumes, speed unit and, when built outside a
 * pause, the social login and the freemium notification switch. The constructor finds the widgets
 * once; each `Load` copies the stored settings into them and adds listeners, which `Page::Unload`
 * clears again. Changes by the player go straight into `GameSettings` or the profile, with no step
 * of confirmation. The parts left out during a pause are empty optionals, so `Load` and `Unload`
 * test them before use.
 */
#include "ui/settings/settings_page.h"

#include <algorithm>

#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/sound_player.h"
#include "host/services/build_constants.h"
#include "host/services/game.h"
#include "host/services/game_settings.h"
#include "host/services/player_profile.h"

namespace quartermile {
namespace {

constexpr float kMaxSliderValue = 100;

// Ties a slider row to its setting by a pointer to member, so the same code can read and write any
// of the volumes.
struct Volume {
    std::string_view rowId;
    float GameSettings::*setting;
    /// Lets the player hear the new volume.
    std::string_view sample;
    /// A loop that is playing is not started again.
    bool sampleIsLoop;
};

// The order matches `volumeRows_`: the constructor and `LoadVolumes` pair the two by index. A new
// entry needs a larger array and another row in the constructor.
constexpr Volume kVolumes[] = {
    {"sound_volume", &GameSettings::soundVolume, "sfx_ui_buy", false},
    {"music_volume", &GameSettings::musicVolume, "m_menu_loop", true},
    {"effects_volume", &GameSettings::sfxVolume, "sfx_gear_perfect_shift", false},
};

// The setting is written before the sample starts. A loop already playing is left to run, so
// dragging the music slider does not restart it at each movement.
void ChangeVolume(const Volume& volume, float value) {
    GameSettings::GetInstance().*volume.setting = value;
    SoundPlayer& sounds = SoundPlayer::GetInstance();
    if (!volume.sampleIsLoop || !sounds.IsPlaying(volume.sample)) sounds.Play(volume.sample);
}

}  // namespace

SettingsPage::VolumeRow::VolumeRow(const Widget& row)
    : progress_(row.Require<ProgressBar>("volume_progress")),
      slider_(row.Require<SliderBar>("volume_slider")),
      numberBox_(row.Require<TransformBox>("volume_number_tr")),
      number_(row.Require<TextLabel>("volume_number")) {}

// Brings the fill, the position of the number and its text in line with the slider. It changes no
// setting, so `LoadVolumes` can also use it for the first display.
void SettingsPage::VolumeRow::ShowSliderValue() const {
    const float value = slider_->GetValue();
    WriteLog("slider value changed %s: %f", slider_->GetId(), value);

    // A page loads while it is hidden, when its slider may not have been given a size yet.
    const float width = std::max(slider_->GetSize().x, slider_->GetMinimumSize().x);
    // The share of the width that the knob can travel. A knob of 40 on a slider of 200 gives 0.8,
    // so the number shifts by -0.4 at value 0, by 0 at 0.5 and by 0.4 at 1. A width of zero gives
    // no travel instead of a division by zero.
    const float travel = width > 0 ? 1 - slider_->GetKnobSize().x / width : 0;
    progress_->SetValue(value, 0);
    numberBox_->SetFactor({(value - 0.5f) * travel, 0});
    // The cast cuts off the fraction: 0.756 is shown as 75.
    number_->SetText(std::to_string(static_cast<int>(value * kMaxSliderValue)));
}

// The label ids are made from the words: `kmh` leads to `kmh_white` and `kmh_gray`, and all four
// labels must exist.
SettingsPage::LabelledSwitch::LabelledSwitch(const Widget& page, std::string_view id, std::string_view offWord,
                                             std::string_view onWord)
    : switch_(page.Require<ToggleSwitch>(id)),
      offWhite_(page.Require(Format("%s_white", offWord))),
      offGray_(page.Require(Format("%s_gray", offWord))),
      onWhite_(page.Require(Format("%s_white", onWord))),
      onGray_(page.Require(Format("%s_gray", onWord))) {}

// Each word shows one of its two labels. With `on` true, the on word is white and the off word
// gray.
void SettingsPage::LabelledSwitch::Highlight(bool on) const {
    onWhite_->SetVisible(on);
    onGray_->SetVisible(!on);
    offWhite_->SetVisible(!on);
    offGray_->SetVisible(on);
}

// The rows and the speed switch are looked up through `layout_`, since `layout` has been moved
// into the base class.
SettingsPage::SettingsPage(WidgetPtr layout)
    : Page(std::move(layout)),
      volumeRows_{VolumeRow(*layout_->Require(kVolumes[0].rowId)), VolumeRow(*layout_->Require(kVolumes[1].rowId)),
                  VolumeRow(*layout_->Require(kVolumes[2].rowId))},
      speedSwitch_(*layout_, "speed_switch", "kmh", "mph") {
    const bool isPaused = Game::GetInstance().IsPaused();
    WriteLog("Pause status: %s", FlagText(isPaused));
    // Leaves the optionals empty for the life of this page; a later `Load` does not fill them,
    // even if the pause has ended.
    if (isPaused) return;

    layout_->Require("v2")->SetVisible(Build().VERSION_IS_FREEMIUM);
    if (Build().VERSION_IS_FREEMIUM) {
        notificationSwitch_.emplace(*layout_, "notification_switch", "off", "on");
        notificationSwitch_->GetSwitch().SetVisible(true);
        // A provisional state; `LoadNotifications` replaces it with the stored choice.
        notificationSwitch_->Highlight(false);
    }
    facebookStatus_ = layout_->Require<TextLabel>("fb_status");
    facebookWidget_.emplace(layout_->Require<ButtonBox>("fb_login_btn"),
                            layout_->Require<ButtonBox>("fb_login_gray_btn"), facebookStatus_);
}

void SettingsPage::Load() {
    Page::Load();
    if (facebookWidget_) facebookWidget_->Subscribe();
    if (notificationSwitch_) LoadNotifications();
    LoadSpeedFormat();
    LoadVolumes();
    // The label is written only if the social widget exists, as `facebookStatus_` is set together
    // with it and is null otherwise.
    if (facebookWidget_) UpdateFacebookStatusLabel();
}

void SettingsPage::Unload() {
    if (facebookWidget_) facebookWidget_->Unsubscribe();
    Page::Unload();
}

void SettingsPage::UpdateFacebookStatusLabel() {
    if (online::IsLoggedInFacebook()) {
        facebookWidget_->RefreshUserName();
    } else {
        // The page writes the invitation in the language of the moment; the social widget leaves it to the label.
        facebookStatus_->SetPlainText(Localize("STR_FB_CONNECT"));
    }
}

void SettingsPage::LoadNotifications() {
    ToggleSwitch& toggle = notificationSwitch_->GetSwitch();
    listeners_.Add<SwitchToggledEvent, &SettingsPage::OnNotificationsEnabled>(toggle, this);
    toggle.Enable(Profile().IsPushNotificationsEnabled());
    notificationSwitch_->Highlight(toggle.IsOn());
}

// The switch is on for mph while the setting says km/h, so the value is inverted here and again in
// `OnSpeedFormatChanged`. A stored true gives value 0 and highlights `kmh`.
void SettingsPage::LoadSpeedFormat() {
    ToggleSwitch& toggle = speedSwitch_.GetSwitch();
    listeners_.Add<SwitchToggledEvent, &SettingsPage::OnSpeedFormatChanged>(toggle, this);
    const bool mph = !GameSettings::GetInstance().isSpeedFormatKmH;
    toggle.SetValue(mph ? 1 : 0, 0);
    toggle.Enable(mph);
    speedSwitch_.Highlight(mph);
}

// The listener is added after the stored value is set, so filling in the slider does not play a
// sample through it.
void SettingsPage::LoadVolumes() {
    for (std::size_t index = 0; index < volumeRows_.size(); ++index) {
        const Volume& volume = kVolumes[index];
        const VolumeRow& row = volumeRows_[index];
        row.GetSlider().SetValue(GameSettings::GetInstance().*volume.setting, 0);
        row.ShowSliderValue();
        // The captured references stay valid while the page lives: `kVolumes` is static and the
        // rows are members.
        listeners_.Add<SliderMovedEvent>(row.GetSlider(), [&volume, &row] {
            ChangeVolume(volume, row.GetSlider().GetValue());
            row.ShowSliderValue();
        });
    }
}

void SettingsPage::OnSpeedFormatChanged() {
    WriteLog("Switch Enabled Event for Speed Format");
    const bool mph = speedSwitch_.GetSwitch().IsOn();
    WriteLog("Switch speed format");
    speedSwitch_.Highlight(mph);
    GameSettings::GetInstance().isSpeedFormatKmH = !mph;
}

// The labels and the profile both follow the state read back from the switch.
void SettingsPage::OnNotificationsEnabled() {
    WriteLog("Switch Enabled Event for Notifications");
    const bool enabled = notificationSwitch_->GetSwitch().IsOn();
    notificationSwitch_->Highlight(enabled);
    WriteLog("notifications is %s", FlagText(enabled));
    Profile().SetPushNotificationsEnabled(enabled);
}

}  // namespace quartermile
