/*
 * Sets up the track of the current race and carries the equipped bike, helmet and trail from one
 * run to the next. The inherited session fields hold what is selected, while `noticed_` holds the
 * last equipment that was recorded. `NoticeEquipment` compares the two on each clock tick and at
 * shutdown, and marks the save when they differ. Ownership is asked of the profile, so the profile
 * has to be reset or loaded before this section.
 */
#include "headless/profile/headless_session.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "headless/content/item_json.h"
#include "headless/data/headless_career_data.h"
#include "headless/data/headless_game_data.h"
#include "headless/host_events.h"
#include "host/engine/assertion.h"
#include "host/services/game.h"
#include "host/services/player_profile.h"
#include "host/services/star_task.h"

namespace quartermile {
namespace {

/// Null for a star task or a test ride.
const TrackData* FindCareerTrack(const GameLevelInfo& level) {
    if (level.type == TrackType::StarTask || level.type == TrackType::TestRide) return nullptr;
    const SeasonData& season = CareerData::GetInstance().GetSeason(level.seasonIdx);
    if (level.type == TrackType::SideJob) return &season.sideJobTrack;
    // Boss races and ladder races are numbered apart, so index 0 means a different track in each
    // list.
    const std::vector<TrackData>& tracks = level.type == TrackType::Boss ? season.bossTracks : season.ladderTracks;
    Assert(level.trackIdx >= 0 && level.trackIdx < std::ssize(tracks), "the season has no such track");
    // Points into the career data; `SetupCurrentTrack` makes the copy that the session keeps.
    return &tracks[level.trackIdx];
}

/// A level is as long as the career's races on it, and a quarter mile when it has none.
TrackLength LengthOfLevel(const std::string& tovraFile) {
    // Seasons are searched in order, ladder before bosses, and the first race on the level
    // decides. Side jobs are not searched.
    CareerData& career = CareerData::GetInstance();
    for (int index = 0; index < career.GetSeasonsCount(); ++index) {
        const SeasonData& season = career.GetSeason(index);
        for (const auto* tracks : {&season.ladderTracks, &season.bossTracks}) {
            const auto track = std::ranges::find(*tracks, tovraFile, &TrackData::tovraFile);
            if (track != tracks->end()) return track->length;
        }
    }
    return TrackLength::QuarterMile;
}

TrackLength LengthOfRace(const GameLevelInfo& level) {
    const StarTaskPtr& task = Session().currentStarTask;
    // A star task brings its own length. Without a current task, even a star task race falls back
    // to the length of its level.
    return level.type == TrackType::StarTask && task ? task->track.length : LengthOfLevel(level.tovraFile);
}

// The rival is written both to the list of opponents and to the single opponent fields, from the
// same source, so the two agree. A level without a reward gets an empty list.
TrackData DescribeTrack(const RaceInfo& race) {
    const GameLevelInfo& level = race.levelInfo;
    const PlayerRaceInfo& rival = race.opponentInfo;
    return {.type = level.type,
            .length = LengthOfRace(level),
            .tovraFile = level.tovraFile,
            .title = level.trackTitle,
            .cardsDropRule = level.cardsDropRule,
            .reward = level.reward.value_or(RewardList{}),
            .neededFuel = level.fuelNeeded,
            .recommendedBikeRating = level.recommendedBikeRank,
            .opponents = {{rival.bikeId, rival.bikeUpgrades, rival.helmet, rival.nitroEffect}},
            .opponentBike = rival.bikeId,
            .opponentBikeUpgrades = rival.bikeUpgrades,
            .opponentHelmetId = rival.helmet,
            .opponentNitro = rival.nitroEffect};
}

}  // namespace

HeadlessSession::HeadlessSession() {
    // Read once, so the career data must exist before the session does.
    const auto& career = Hosted<HeadlessCareerData>();
    bikeRatingDifficultyQuotientEasy = career.GetDifficultyQuotientEasy();
    bikeRatingDifficultyQuotientHard = career.GetDifficultyQuotientHard();

    Hosted<SaveManager>().Add("equipment", *this);
    listeners_.Add<ClockTickedEvent, &HeadlessSession::NoticeEquipment>(Hosted<HostEvents>(), this);
    // Catches a change made after the last tick.
    listeners_.Add<GameShutdownEvent, &HeadlessSession::NoticeEquipment>(Game::GetInstance(), this);
}

void HeadlessSession::SetupCurrentTrack() {
    const RaceInfo& race = CurrentRaceInfo();
    const TrackData* track = FindCareerTrack(race.levelInfo);
    currentTrack = track ? *track : DescribeTrack(race);
}

void HeadlessSession::Reset() {
    const StartingKit& kit = Hosted<HeadlessGameData>().GetStartingKit();
    Equip({kit.bike, kit.helmet, kit.trail});
    // Taken from the profile, as the season is not part of this section.
    currentSeasonIdx = Profile().GetCurrentSeasonIndex();
    ResetLastUnlockedBikeId();
}

void HeadlessSession::Load(const DataReader& data) {
    // All three items are read and checked against the profile before any of them is equipped.
    const Equipment saved{data["bike"].String(), data["helmet"].String(), data["trail"].String()};
    if (!Profile().IsBikeObtained(saved.bike)) data["bike"].Fail("expected a bike that the player owns");
    if (!Profile().IsHelmetObtained(saved.helmet)) data["helmet"].Fail("expected a helmet that the player owns");
    if (!Profile().IsNitroEffectObtained(saved.trail)) data["trail"].Fail("expected a trail that the player owns");
    Equip(saved);
}

Json HeadlessSession::Save() const {
    return {{"bike", GetEquippedBike()}, {"helmet", GetEquippedHelmet()}, {"trail", GetEquippedTrail()}};
}

void HeadlessSession::Equip(Equipment equipment) {
    EquipBike(equipment.bike);
    selectedHelmetId = equipment.helmet;
    playerNitroEffectId = equipment.trail;
    // Comes last because it moves from `equipment`. Recording the items here keeps the next tick
    // from taking them for a change and marking the save.
    noticed_ = std::move(equipment);
}

void HeadlessSession::NoticeEquipment() {
    // Compares what is equipped, not what is selected. With helmet A owned and B only tried on,
    // the getter still answers A and nothing is saved; once B is bought, the next tick records it.
    if (GetEquippedBike() == noticed_.bike && GetEquippedHelmet() == noticed_.helmet &&
        GetEquippedTrail() == noticed_.trail) {
        return;
    }
    // The getters may answer with references into `noticed_`, so a complete new value is built
    // before the old one is replaced.
    noticed_ = {GetEquippedBike(), GetEquippedHelmet(), GetEquippedTrail()};
    Hosted<SaveManager>().MarkChanged();
}

const BikeId& HeadlessSession::GetEquippedBike() const {
    return Profile().IsBikeObtained(playerBikeId) ? playerBikeId : noticed_.bike;
}

const HelmetId& HeadlessSession::GetEquippedHelmet() const {
    return Profile().IsHelmetObtained(selectedHelmetId) ? selectedHelmetId : noticed_.helmet;
}

const NitroEffectId& HeadlessSession::GetEquippedTrail() const {
    return Profile().IsNitroEffectObtained(playerNitroEffectId) ? playerNitroEffectId : noticed_.trail;
}

}  // namespace quartermile
