/*
 * Turns leaderboard entries into rows cloned from one template and keeps a pointer to the player's
 * own row. A fill empties the container, builds a row for each entry and appends only the listed
 * ones. The later refresh calls write into the remembered row, so they do nothing until a fill has
 * set it.
 */
#include "ui/profile/leaderboard_list.h"

#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/services/coppa_manager.h"
#include "host/services/player_profile.h"

namespace quartermile {
namespace {

// All four fields must agree. An entry with the same credential but a changed nickname counts as
// another player, and the fill then adds a separate row for the player at the end.
bool IsSamePlayer(const Leaderboard::Entry& a, const Leaderboard::Entry& b) {
    return a.credential == b.credential && a.customParams.generatedName == b.customParams.generatedName &&
           a.customParams.socialName == b.customParams.socialName && a.customParams.nickName == b.customParams.nickName;
}

// Without social leaderboards every row, the player's included, shows the generated name.
const std::string& ShownName(const Leaderboard::Entry& entry, bool isPlayer) {
    if (!CoppaManager::GetInstance().isAllowSocialLeaderboards) return entry.customParams.generatedName;
    return isPlayer ? Profile().GetDisplayName() : entry.displayName;
}

void SetNumber(const Widget& item, std::string_view labelId, int number) {
    item.Require<TextLabel>(labelId)->SetText(Format("%u", number));
}

void InitializeItem(Widget& item, const Leaderboard::Entry& entry, bool isPlayer) {
    // Exactly one of the three backgrounds is visible: the player's row takes "user_bg" whatever
    // its rank, while another row of rank 4 takes "even" and one of rank 5 "odd".
    item.Require("even")->SetVisible(!isPlayer && entry.rank % 2 == 0);
    item.Require("odd")->SetVisible(!isPlayer && entry.rank % 2 != 0);
    item.Require("user_bg")->SetVisible(isPlayer);

    const std::string& name = ShownName(entry, isPlayer);
    item.Require<TextLabel>("user_name")->SetPlainText(name);
    item.SetId(Format("user_%s_%u", name, entry.index));

    SetNumber(item, "place", entry.rank);
    SetNumber(item, "level", entry.customParams.level);
    SetNumber(item, "win_count", entry.customParams.winCount);
    item.Require<TextLabel>("garage_value")
        ->SetText(Localizer::GetInstance().FormatCurrency(entry.customParams.garageValue));
}

}  // namespace

LeaderboardList::LeaderboardList(LeaderboardTypeId type, WidgetPtr container, WidgetPtr itemTemplate)
    : type_(type), container_(std::move(container)), itemTemplate_(std::move(itemTemplate)) {}

void LeaderboardList::FillItemsContainerByEntries(std::span<const Leaderboard::Entry> entries,
                                                  const Leaderboard::Entry& playerEntry) {
    WriteLog("Filling leaderboardType=%d", static_cast<int>(type_));
    container_->RemoveAllChildren();
    playerItem_.reset();

    for (const Leaderboard::Entry& entry : entries) {
        WriteLog("init new leaderboard entry");
        const WidgetPtr item = itemTemplate_->Clone();
        const bool isPlayer = IsSamePlayer(entry, playerEntry);
        InitializeItem(*item, entry, isPlayer);
        // The row is remembered before the filter, so an unlisted player still has a row to
        // refresh and is not appended again after the loop.
        if (isPlayer) playerItem_ = item;
        if (!IsListed(entry)) continue;
        container_->AddChild(item);
        // Replaces the rank with the position, which is known only after the row is added. If
        // ranks 5, 7 and 9 come in and 7 is unlisted, the rows show 1 and 2.
        SetNumber(*item, "place", container_->GetChildCount());
    }

    if (playerItem_) return;
    playerItem_ = itemTemplate_->Clone();
    InitializeItem(*playerItem_, playerEntry, true);
    container_->AddChild(playerItem_);
}

void LeaderboardList::RefreshPlayerItem(const Leaderboard::Entry& playerEntry) const {
    if (playerItem_) InitializeItem(*playerItem_, playerEntry, true);
}

void LeaderboardList::RefreshUserName() const {
    if (playerItem_) playerItem_->Require<TextLabel>("user_name")->SetPlainText(Profile().GetDisplayName());
}

bool LeaderboardList::IsListed(const Leaderboard::Entry& entry) const {
    // Entries marked as no longer used are left out of every board; the friends board also drops
    // those without a social name.
    if (entry.customParams.noLongerUse) return false;
    return type_ != LeaderboardTypeId::Friends || !entry.customParams.socialName.empty();
}

}  // namespace quartermile
