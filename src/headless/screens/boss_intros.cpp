/*
 * Remembers the seasons whose boss intro was seen, and lets the graph ask whether the current
 * season's is due and mark it as seen. Once marked, a season is no longer due, and the set goes
 * into the save.
 */
#include "headless/screens/boss_intros.h"

#include <nlohmann/json.hpp>

#include "headless/states/state_machine.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"

namespace quartermile {

BossIntros::BossIntros() {
    Hosted<SaveManager>().Add("bossIntros", *this);
    Hosted<StateMachine>().AddCondition("bossIntroIsDue", [this] { return IsDue(); });
    Hosted<StateMachine>().AddAction("markBossIntroSeen", [this] { MarkSeen(); });
}

void BossIntros::Load(const DataReader& data) {
    for (const DataReader& season : data.Items()) seenSeasons_.insert(season.Int());
}

Json BossIntros::Save() const { return seenSeasons_; }

// With the profile at season 2, seasons 1 and 2 can be due, 0 and 3 cannot.
bool BossIntros::IsDue() const {
    const int season = Session().currentSeasonIdx;
    return season > 0 && season <= Profile().GetCurrentSeasonIndex() && !seenSeasons_.contains(season) &&
           Profile().GetSeason(season).GetBossTrack(0).state != progress::TrackState::Completed;
}

void BossIntros::MarkSeen() {
    seenSeasons_.insert(Session().currentSeasonIdx);
    Hosted<SaveManager>().MarkChanged();
}

}  // namespace quartermile
