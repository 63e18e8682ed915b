#pragma once

#include <set>

#include "headless/saves/save_manager.h"

namespace quartermile {

/// Decides when a season's boss greets the player on the way to the career: once, and only while unbeaten. The first
/// season's boss never does, as that season belongs to the tutorials.
/// Gives the graph the condition "bossIntroIsDue" and the action "markBossIntroSeen".
class BossIntros final : private SaveSection {
public:
    BossIntros();

private:
    void Reset() override { seenSeasons_.clear(); }
    void Load(const DataReader& data) override;
    Json Save() const override;

    bool IsDue() const;
    void MarkSeen();

    std::set<int> seenSeasons_;
};

}  // namespace quartermile
