/*
 * Fills the statistics tab from the player's profile and connects its name button and social
 * login. DidLoad writes the labels, bars and rings once, then lets the base class hook up the tab
 * button and sets up the login last. Showing the tab again refreshes the play time alone. Whether
 * social features are allowed decides about the name editing and the login block.
 */
#include "ui/profile/stats_category.h"

#include <cmath>
#include <optional>
#include <string>

#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/engine/units.h"
#include "host/services/app_utils.h"
#include "host/services/build_constants.h"
#include "host/services/coppa_manager.h"
#include "host/services/game.h"
#include "host/services/game_data.h"
#include "host/services/game_logic.h"
#include "host/services/game_settings.h"
#include "host/services/player_profile.h"
#include "ui/level_display.h"
#include "ui/profile/profile_garage_value.h"
#include "ui/social/facebook_service_widget.h"
#include "ui/utils.h"

namespace quartermile {
namespace {

bool IsSocialAllowed() { return CoppaManager::GetInstance().isAllowSocialNetwork; }

/// A ring starts at the top and runs clockwise.
void SetupCircularProgressBar(ProgressBar& progressBar, float value) {
    constexpr float kHalfTurn = 3.14f;
    progressBar.SetSectorCount(1);
    // The angles are in radians, with the top at -1.57. A value of 0 ends there too and leaves the
    // ring empty, 0.25 ends at 0, 0.5 at 1.57, and 1 at 4.71, a whole turn further.
    progressBar.SetSectorAngles(-0.5f * kHalfTurn, kHalfTurn * (value * 2 - 0.5f));
}

void OnUserNameButtonReleased(const ButtonBoxReleasedEvent&) {
    // Asked again on each release, since the button keeps its listener even where editing is not
    // allowed and only the pencil is hidden.
    if (!IsSocialAllowed()) return;
    GameLogic::EmitTrigger(Game::GetInstance().HasInternetConnection()
                               ? "to_GS_Popup_NameChange"
                               : "to_GS_Popup_NameChangeRequireInternetConnection");
}

/// Reads its figures once, when it loads; only the play time is read again whenever the tab is shown.
class StatsCategory final : public ProfileCategory {
public:
    StatsCategory(ProfileLayout& layout, WidgetPtr pageRoot)
        : ProfileCategory(layout, ProfileCategoryId::Stats, std::move(pageRoot), "profile_page_btn"),
          userNameButton_(pageRoot_->Require<ButtonBox>("user_name_btn")) {}

    void DidLoad() override {
        pageRoot_->Require("id")->SetVisible(false);
        UpdateName();
        SetVisibleNameEdit(IsSocialAllowed());
        listeners_.Add<&OnUserNameButtonReleased>(*userNameButton_);

        const PlayerProfile& profile = Profile();
        InitBestTimes(profile.GetStatistics());
        InitGarageValue(profile);
        InitTotals(profile.GetStatistics());
        InitWinRates(profile.GetStatistics());
        InitCareerProgress(profile);
        if (Build().VERSION_IS_PREMIUM) RemoveGameServicesBlock();
        LevelDisplay(*root_).Update();

        // Registers the listener on the tab's button; without this call the tab could not be
        // picked by it.
        ProfileCategory::DidLoad();
        InitSocialBlock();
    }

    void WillUnload() override {
        // Empty when social features were not allowed at load, so there is nothing to unsubscribe.
        if (facebookWidget_) facebookWidget_->Unsubscribe();
        ProfileCategory::WillUnload();
    }

private:
    void DidActive() override {
        // The base hides the download overlay, as nothing on this tab waits for the content pack.
        ProfileCategory::DidActive();
        UpdatePlayTime();
    }

    void UpdateName() const { UI::SetButtonPlainText(*userNameButton_, "user_name", Profile().GetDisplayName()); }

    void SetVisibleNameEdit(bool isEnabled) const {
        // The pencil is looked up in the button's states, so that it does not reappear when the
        // button changes from one to another.
        for (const WidgetPtr& pencil : UI::FindInButtonStates(*userNameButton_, "m")) pencil->SetVisible(isEnabled);
    }

    void UpdatePlayTime() const {
        SetLabel("total_play_time",
                 AppUtils::GetInstance().SecondsToTimeString(Profile().GetStatistics().totalPlayTime));
    }

    void InitBestTimes(const PlayerStatistics& statistics) const {
        SetLabel("best_1_4_mile_time", Format(Localize("STR_TIME_S"), statistics.quarterMileBestTime));
        SetLabel("best_1_2_mile_time", Format(Localize("STR_TIME_S"), statistics.halfMileBestTime));
    }

    void InitGarageValue(const PlayerProfile& profile) const {
        const Localizer& localizer = Localizer::GetInstance();
        const auto owned = static_cast<int>(profile.GetBikeIds().size());
        const auto total = static_cast<int>(GameData::GetInstance().GetBikes().size());
        SetLabel("garage_progress", localizer.GetFraction(owned, total));
        // Divided as floats, because whole numbers would give 0 until every bike is owned: 3 of 12
        // has to give 0.25.
        pageRoot_->Require<ProgressBar>("garage_progress_bar")
            ->SetValue(static_cast<float>(owned) / static_cast<float>(total), 0);
        // Update also stores the sum in the shared ProfileGarageValue record, so loading this tab
        // brings that up to date as well.
        SetLabel("garage_value", localizer.FormatCurrency(ProfileGarageValue::Update()));
    }

    void InitTotals(const PlayerStatistics& statistics) const {
        // The first count is widened before the addition, so that the sum is formed as long long
        // and cannot overflow a narrower type.
        const long long races =
            static_cast<long long>(statistics.finishedRacesCount) + statistics.finishedPvpRacesCount;
        SetLabel("total_races", std::to_string(races));
        UpdatePlayTime();
        // The distance is held in metres, so 5000 appears as 5 kilometres. The unit is chosen at
        // load, and a changed setting shows when the screen is loaded next.
        SetLabel("distance_driven", GameSettings::GetInstance().isSpeedFormatKmH
                                        ? Format(Localize("STR_KM"), statistics.distanceDriven / kMetresPerKilometre)
                                        : Format(Localize("STR_MILE"), statistics.distanceDriven / kMetresPerMile));
    }

    void InitWinRates(const PlayerStatistics& statistics) const {
        SetLabel("win_count", std::to_string(statistics.winCountRegular));
        SetLabel("pvp_win_count", std::to_string(statistics.winCountPvp));
    }

    void InitCareerProgress(const PlayerProfile& profile) const {
        ShowShare("career_progress", "career_progress_bar", profile.GetCareerProgress());
        ShowShare("star_progress", "star_progress_bar", profile.GetStarTasksProgress());
    }

    void ShowShare(std::string_view labelId, std::string_view ringId, float share) const {
        // Rounded down, so 0.996 reads as 99 and 100 is kept for a finished share. The ring takes
        // the share unrounded.
        SetLabel(labelId, Format(Localize("STR_PERCENT"), static_cast<int>(std::floor(share * 100))));
        SetupCircularProgressBar(*pageRoot_->Require<ProgressBar>(ringId), share);
    }

    void RemoveGameServicesBlock() const {
        const WidgetPtr first = pageRoot_->Require("gp_1");
        const WidgetPtr container = first->GetParent();
        // The whole list is built before the first removal, so each lookup still finds the block
        // intact, and the pointers in it keep the widgets alive through the loop.
        for (const WidgetPtr& widget : {container->RequireChild("gp_status"), container->RequireChild("fsc"),
                                        container->Require("fsc1"), pageRoot_->Require("gp_2"), first}) {
            container->RemoveChild(*widget);
        }
    }

    void InitSocialBlock() {
        const auto loginButton = pageRoot_->Require<ButtonBox>("fb_login_btn");
        const auto grayButton = pageRoot_->Require<ButtonBox>("fb_login_gray_btn");
        const auto status = pageRoot_->Require<TextLabel>("fb_status");
        grayButton->Require("logout")->SetVisible(false);

        if (IsSocialAllowed()) {
            // The widget exists only on this branch; its Subscribe is matched by the Unsubscribe
            // in WillUnload.
            facebookWidget_.emplace(loginButton, grayButton, status).Subscribe();
        } else {
            // Hides the widget two levels above the button, and with it everything else that this
            // block holds.
            loginButton->GetParent()->GetParent()->SetVisible(false);
        }
    }

    void SetLabel(std::string_view id, std::string_view text) const {
        // Searches below this tab's page and not the whole screen, because ids such as
        // "garage_value" and "win_count" occur in the leaderboard rows too.
        pageRoot_->Require<TextLabel>(id)->SetText(text);
    }

    ButtonPtr userNameButton_;
    std::optional<FacebookServiceWidget> facebookWidget_;
};

}  // namespace

std::unique_ptr<ProfileCategory> MakeStatsCategory(ProfileLayout& layout, WidgetPtr pageRoot) {
    return std::make_unique<StatsCategory>(layout, std::move(pageRoot));
}

}  // namespace quartermile
