#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/events.h"
#include "host/services/leaderboard.h"

namespace quartermile {

class ContentFolder;

/// Somebody else's entry.
struct LeaderboardRival {
    Leaderboard::ToSendParams posted;
    bool isFriend = false;
};

/// Ranks the player among invented rivals. It makes one request at a time, a post before a load, and repeats one that
/// failed. It knows the player's entry only until the game ends.
class HeadlessLeaderboard final : public Leaderboard {
public:
    /// `topCount` is the length of `topEntries`, at most.
    HeadlessLeaderboard(std::string name, std::vector<LeaderboardRival> rivals, int topCount);

    void SetNewPendingScore(const ToSendParams& params) override;
    void SetLoadProgram(LoadProgram program, bool enabled) override;
    void EnableAutoReload(bool enabled) override { autoReload_ = enabled; }
    void ReloadIfDirty() override { reloadRequested_ = IsDirty(); }

    /// The entry that was last handed over.
    const std::optional<ToSendParams>& GetPendingScore() const { return pendingScore_; }
    /// Lets so much time pass with a connection; a request that is answered in it fails unless `serviceWorks`.
    void Advance(float seconds, bool serviceWorks);
    /// Whether a post or a load waits for its answer.
    bool IsAsking() const { return mustPost_ || reloadRequested_ || (autoReload_ && IsDirty()); }

private:
    bool IsDirty() const;
    void Post();
    void Load();
    /// All who have posted, the highest score first; of equals, the player comes last.
    std::vector<Entry> Rank(bool friendsOnly) const;
    void Announce(LeaderboardOperationResult result, LoadedEntriesResult loaded = {}) const;

    std::string name_;
    std::vector<LeaderboardRival> rivals_;
    std::size_t topCount_;

    std::optional<ToSendParams> pendingScore_;
    std::optional<ToSendParams> postedScore_;
    LoadedEntriesResult program_;
    bool mustPost_ = false;
    bool dirty_ = true;
    bool loadedWithFriends_ = false;
    bool autoReload_ = false;
    bool reloadRequested_ = false;
    float secondsToAnswer_;
};

/// A worldwide and a regional board, both with the highest score first.
class HeadlessLeaderboardMgr final : public LeaderboardMgr, private EventReceiver {
public:
    explicit HeadlessLeaderboardMgr(const ContentFolder& content);

    /// The name must be one of `leaderboardsNames`.
    HeadlessLeaderboard& GetLeaderboard(std::string_view name, Leaderboard::SortType sortType) override;

    /// While this is off, every request is answered with a failure.
    void SetServiceWorks(bool works) { serviceWorks_ = works; }
    /// Whether a board repeats a request that the service keeps failing.
    bool IsRetrying() const;

private:
    void OnClockTicked();

    std::map<std::string, HeadlessLeaderboard, std::less<>> boards_;
    bool serviceWorks_ = true;
};

}  // namespace quartermile
