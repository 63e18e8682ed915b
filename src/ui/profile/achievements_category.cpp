#include "ui/profile/achievements_category.h"

#include <string>

#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/services/achievement_manager.h"
#include "host/services/dlc_manager.h"
#include "host/services/game.h"
#include "host/services/player_profile.h"
#include "host/services/sprites_storage.h"
#include "host/services/top_bar.h"

namespace quartermile {
namespace {

const Achievements& GetAchievements() { return AchievementManager::GetInstance().GetAchievements(); }

bool ThereAreAchievementsToClaim() { return AchievementManager::GetInstance().ThereAreAchievementsToClaim(); }

void ShowCups(const Widget& row, int levelsReached) {
    for (int number = 1; number <= Achievement::kFinalLevel; ++number) {
        const WidgetPtr cup = row.Require(std::to_string(number));
        cup->Require("cup_on")->SetVisible(number <= levelsReached);
        cup->Require("cup_off")->SetVisible(number > levelsReached);
    }
}

void ShowProgress(const Widget& row, const Achievement& achievement) {
    if (achievement.GetCurrentLevel() < Achievement::kFinalLevel) {
        row.Require<ProgressBar>("achiev_progress_bar")->SetValue(achievement.GetProgressValue(), 0);
        row.Require<TextLabel>("achiev_progress")->SetText(achievement.GetProgressText());
    } else if (const WidgetPtr progress = row.Find("progr_cont")) {
        progress->RemoveFromParent();
    }
}

/// Rows are numbered from 1.
void FillRow(const Widget& row, int number, const Achievement& achievement) {
    row.Require<Picture>("achiev_pic")->SetSprite(Sprites().GetSprite(achievement.iconPath));
    row.Require<TextLabel>("achiev_name")->SetText(achievement.name);
    row.Require<TextLabel>("achiev_desc")->SetText(achievement.description);
    ShowCups(row, achievement.GetCurrentLevel());
    ShowProgress(row, achievement);
    row.Require<TextLabel>("reward")->SetText(
        Localizer::GetInstance().FormatCurrency(achievement.GetCurrentReward().currencyAmount));

    const AchievementStatus status = achievement.GetStatus();
    const WidgetPtr collectButton = row.Require("collect_btn");
    collectButton->SetUserData(number);
    collectButton->SetVisible(status == AchievementStatus::Completed);
    row.Require("in_progress")->SetVisible(status == AchievementStatus::InProgress);
    row.Require("collected")->SetVisible(status == AchievementStatus::Claimed);

    row.Require("even")->SetVisible(number % 2 == 0);
    row.Require("odd")->SetVisible(number % 2 != 0);
}

class AchievementsCategory final : public ProfileCategory {
public:
    AchievementsCategory(ProfileLayout& layout, WidgetPtr pageRoot)
        : ProfileCategory(layout, ProfileCategoryId::Achievements, std::move(pageRoot), "achievements_page_btn"),
          promoCorner_(categoryButton_->Require("promo_corner")),
          collectAllButton_(pageRoot_->Require("collect_all_btn")) {}

    void DidLoad() override {
        const WidgetPtr rowTemplate = pageRoot_->Require("player_template");
        rows_ = rowTemplate->GetParent();
        rowTemplate->RemoveFromParent();
        for (int number = 1; number <= std::ssize(GetAchievements()); ++number) {
            const WidgetPtr row = rowTemplate->Clone();
            row->SetId(Format("achievement_%d", number));
            rows_->AddChild(row);
            listeners_.Add<&AchievementsCategory::OnCollectButtonReleased>(*row->Require("collect_btn"), this);
        }
        UpdateAchievements();

        listeners_.Add<ButtonBoxReleasedEvent, &AchievementsCategory::OnCollectAllButtonReleased>(*collectAllButton_,
                                                                                                  this);
        ProfileCategory::DidLoad();
    }

private:
    void DidActive() override {
        SetDownloadContenTitleText("$STR_PROFILE_TAB_ACHIEVEMENTS");
        pageRoot_->SetVisible(IS_DLC_LOADED());
        ShowDownloadContent(!IS_DLC_LOADED());
    }

    void UpdateAchievements() const {
        int index = 0;
        for (const auto& achievement : GetAchievements()) {
            FillRow(*rows_->GetChild(index), index + 1, *achievement);
            ++index;
        }
        promoCorner_->SetVisible(ThereAreAchievementsToClaim() && IS_DLC_LOADED());
        collectAllButton_->SetVisible(ThereAreAchievementsToClaim());
    }

    void OnCollectButtonReleased(const ButtonBoxReleasedEvent& event) {
        Collect(*GetAchievements()[static_cast<std::size_t>(event.button->GetUserData() - 1)]);
    }

    /// Pass after pass, as a claim may uncover a level that is reached already.
    void OnCollectAllButtonReleased() {
        while (ThereAreAchievementsToClaim()) {
            for (const auto& achievement : GetAchievements()) Collect(*achievement);
        }
    }

    /// Pays nothing for a level that is not reached: a second finger may still hold a button that the first has hidden.
    void Collect(Achievement& achievement) const {
        if (achievement.GetStatus() != AchievementStatus::Completed) return;

        const Reward reward = achievement.GetCurrentReward();
        Profile().AddSoftCurrency(reward.currencyAmount);
        Game::GetInstance().Dispatch(
            AchievementRewardObtainedEvent{achievement.id, achievement.GetCurrentLevel(), reward});
        TopBar::GetInstance().UpdateCurrency();
        achievement.SetAsClaimed();
        UpdateAchievements();
    }

    WidgetPtr promoCorner_;
    WidgetPtr collectAllButton_;
    /// Holds one row for each achievement, in the manager's order, and nothing else.
    WidgetPtr rows_;
};

}  // namespace

std::unique_ptr<ProfileCategory> MakeAchievementsCategory(ProfileLayout& layout, WidgetPtr pageRoot) {
    return std::make_unique<AchievementsCategory>(layout, std::move(pageRoot));
}

}  // namespace quartermile
