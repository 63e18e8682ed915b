/*
 * Fills five labels with the summary of a save. SetData and SetEmpty each build a Summary and hand
 * it to Show, which does all the formatting, so a real save and an empty one are presented alike.
 */
#include "ui/popups/profile_view.h"

#include <string>

#include "host/engine/localizer.h"
#include "host/services/app_utils.h"
#include "host/services/build_constants.h"

namespace quartermile {

ProfileView::ProfileView(const Widget& root)
    : userName_(root.Require<TextLabel>("user_name")),
      userLevel_(root.Require<TextLabel>("user_level")),
      playedTime_(root.Require<TextLabel>("played_time")),
      softCurrency_(root.Require<TextLabel>("soft_c")),
      hardCurrency_(root.Require<TextLabel>("hard_c")) {}

WidgetNeeds ProfileView::Needs() {
    return {Need<TextLabel>("user_name"), Need<TextLabel>("user_level"), Need<TextLabel>("played_time"),
            Need<TextLabel>("soft_c"), Need<TextLabel>("hard_c")};
}

void ProfileView::SetData(const PlayerProfile& profile) const {
    // The summary holds the name as a view and lives just for this call, so Show must not keep it.
    Show({.name = profile.GetDisplayName(),
          .level = profile.GetPlayerLevel(),
          .playTime = profile.GetStatistics().totalPlayTime,
          .softCurrency = profile.GetSoftCurrency(),
          .hardCurrency = profile.GetHardCurrency()});
}

// The other fields keep their defaults: level 1 and zero for play time and both currencies.
void ProfileView::SetEmpty(std::string_view name) const { Show({.name = name}); }

void ProfileView::Show(const Summary& summary) const {
    const Localizer& localizer = Localizer::GetInstance();
    userName_->SetPlainText(summary.name);
    userLevel_->SetText(std::to_string(summary.level));
    playedTime_->SetText(AppUtils::GetInstance().SecondsToTimeString(summary.playTime));
    softCurrency_->SetText(localizer.FormatCurrency(summary.softCurrency));
    if (Build().VERSION_IS_FREEMIUM) {
        hardCurrency_->SetText(localizer.FormatCurrency(summary.hardCurrency));
    } else {
        hardCurrency_->SetVisible(false);
    }
}

// False for the device's own profile, which is compared with itself, and false whenever the device
// already has the content.
bool NeedsDlcContent(const PlayerProfile& profile) { return profile.HasDlcContent() && !Profile().HasDlcContent(); }

}  // namespace quartermile
