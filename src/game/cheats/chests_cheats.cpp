/*
 * Registers commands that grant a chest and then trigger the chest scene. The shop commands find a
 * box by its in-game id, and the track commands take the chest from the reward of a career track;
 * both routes hand a card drop rule to GrantChest. When no chest is found or the grant fails, the
 * command ends there and does not hide the overlay.
 */
#include <algorithm>

#include "game/cheats/command_modules.h"
#include "host/services/career_data.h"
#include "host/services/game_debug_manager.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/store.h"
#include "ui/rewarder.h"

namespace quartermile {
namespace {

/// The cards are in the profile before the scene starts.
void GrantChest(const CardsDropRule& rule) {
    if (!GrantBox(rule)) return;
    GameDebugManager::GetInstance().HideOverlay();
    GameLogic::EmitTrigger("cheats_to_chest_scene");
}

void GetChest(std::string_view ingameId) {
    const Store& store = Store::GetInstance();
    const auto isIt = [&](const StoreItemInfo& box) { return box.ingameId == ingameId; };
    // The store keeps the tutorial box apart from the others, so both places are searched. Only an
    // id found in one of them goes on to the chest lookup.
    if (!isIt(store.GetTutorialBox()) && std::ranges::none_of(store.GetBoxes(), isIt)) return;
    GrantChest(store.GetShopChestByIngameId(ingameId).cardsRule);
}

// A track whose reward holds no chest grants nothing.
void GrantChestOf(const TrackData& track) {
    if (const auto chest = track.reward.GetRewardItemByType(Reward::Type::Chest)) GrantChest(chest->cardsRule);
}

SeasonData& ShownSeason() { return CareerData::GetInstance().GetSeason(Session().currentSeasonIdx); }

/// The player's place on the ladder of their furthest season picks the track, but from the season that is shown.
void GetCareerChest() {
    const int index = Profile().GetSeason(Profile().GetCurrentSeasonIndex()).GetCurrentLadderTrackIndex();
    // The index comes from another season, so it is checked against the ladder it is used on. With
    // 10 tracks there, index 9 gives the last track's chest and index 10 gives nothing.
    if (index < std::ssize(ShownSeason().ladderTracks)) GrantChestOf(ShownSeason().GetLadderTrack(index));
}

void GetSideJobChest() { GrantChestOf(ShownSeason().GetSideJobTrack()); }

}  // namespace

void LoadChestsCheats() {
    RegisterDebugCommands({
        {"Get free box", [] { GetChest("box_tutorial"); }},
        {"Get special box", [] { GetChest("box_special"); }},
        {"Get elite box", [] { GetChest("box_elite"); }},
        {"Get ultimate box", [] { GetChest("box_ultimate"); }},
        {"Get ladder box", GetCareerChest},
        {"Get side job box", GetSideJobChest},
    });
}

}  // namespace quartermile
