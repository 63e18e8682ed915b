/*
 * Maps a locked item to the place where it is earned, and turns that choice into a button label, a
 * hint and a trigger. Configuring only stores a type and an optional season; drawing and following
 * the redirect read them later, so a configure call must come first. The type picks a row of a
 * fixed table, and the season is the one made current when the redirect is followed.
 */
#include "ui/garage/redirect_manager.h"

#include <array>

#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/services/build_constants.h"
#include "host/services/daily_task_manager.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/rewards_helper.h"
#include "host/services/sprites_storage.h"

namespace quartermile {
namespace {

using enum UI::GarageRedirect;

struct Destination {
    std::string_view label;
    std::string_view icon;
    /// Empty when the hint names the season.
    std::string_view hint;
    std::string_view trigger;
};

/// In the order of `UI::GarageRedirect`. The star tasks are reached from their season's page of the career.
constexpr std::array<Destination, 3> kDestinations{{
    {"$STR_REDIRECT_DAILY_TASKS", "/Sprites/ui_0/mov_icon_daily_tasks", "$STR_BIKE_UNLOCK_DAILY_COMBO_DESC",
     "garageRedirectDailyTasks"},
    {"$STR_REDIRECT_STAR_TASKS", "/Sprites/ui_3/mov_icon_achievement_4", "$STR_BIKE_UNLOCK_STAR_TASKS_DESC",
     "garageRedirectCareer"},
    {"$STR_REDIRECT_CAREER", "/Sprites/ui_1/mov_icon_career", "", "garageRedirectCareer"},
}};

// The enum starts at 1 and the table at 0, so StarTasks, 2, reads row 1. A new enum value needs
// its row at the matching place.
const Destination& DestinationOf(UI::GarageRedirect type) { return kDestinations[static_cast<std::size_t>(type) - 1]; }

bool ComboTaskPaysBlueprint(const BikeId& bikeId) {
    const DailyTask* combo = DailyTaskManager::GetInstance().GetTask(DailyTaskSlot::Combo);
    // The blueprint is read only once the reward is known to be one; without a combo task the
    // answer is no.
    return combo && combo->reward.type == Reward::Type::Blueprint && combo->reward.blueprint.bikeId == bikeId;
}

}  // namespace

std::string FormatUnlockHint(std::string_view key, std::optional<int> season) {
    CareerData& career = CareerData::GetInstance();
    // With five seasons, 0 to 4 get their title; -1, 5 and no season leave it empty, and the
    // career is not asked for a title out of range.
    const bool exists = season && *season >= 0 && *season < career.GetSeasonsCount();
    return Format(Localize(key), exists ? Localizer::GetInstance().Resolve(career.GetSeasonTitle(*season)) : "");
}

RedirectManager::RedirectManager(const Widget& button, std::shared_ptr<TextLabel> hint)
    : label_(button.Require<TextLabel>("Label")), hint_(std::move(hint)) {}

void RedirectManager::ConfigureRedirect(const BikeId& bikeId) { redirect_ = FindBestRedirect(bikeId); }

void RedirectManager::ConfigureRedirect(const VanityItemData& item) { redirect_ = Redirect{Career, item.unlockSeason}; }

void RedirectManager::UpdateVisual() const {
    const Redirect& redirect = GetRedirect();
    const Destination& destination = DestinationOf(redirect.type);
    label_->SetText(destination.label);
    label_->SetIcon(Sprites().GetSprite(destination.icon));
    hint_->SetText(destination.hint.empty() ? FormatUnlockHint("STR_BIKE_UNLOCK_HINT", redirect.season)
                                            : std::string(destination.hint));
}

void RedirectManager::OnRedirect() {
    const Redirect& redirect = GetRedirect();
    // Set before the trigger, so that whatever it opens finds the chosen season. Daily tasks carry
    // no season and leave the current one alone.
    if (redirect.season) Session().currentSeasonIdx = *redirect.season;
    GameLogic::EmitTrigger(DestinationOf(redirect.type).trigger);
}

/// The freemium edition prefers the career to the star tasks, and the premium edition the other way round.
RedirectManager::Redirect RedirectManager::FindBestRedirect(const BikeId& bikeId) {
    const RewardsHelper& rewards = RewardsHelper::GetInstance();
    const std::optional<int> careerSeason = rewards.GetBikeUnlockSeasonIdx(bikeId);
    if (Build().VERSION_IS_FREEMIUM) {
        if (ComboTaskPaysBlueprint(bikeId)) return {DailyTasks, std::nullopt};
        if (careerSeason) return {Career, careerSeason};
    }
    // Premium starts here; freemium arrives only when neither the combo task nor the career gives
    // the bike.
    if (const auto starSeason = rewards.GetBikeStarTaskUnlockSeasonIdx(bikeId)) return {StarTasks, starSeason};
    // With no season known from either source, index 0 is used.
    return {Career, careerSeason.value_or(0)};
}

const RedirectManager::Redirect& RedirectManager::GetRedirect() const {
    if (!redirect_) AssertionFailed("no redirect is configured");
    return *redirect_;
}

}  // namespace quartermile
