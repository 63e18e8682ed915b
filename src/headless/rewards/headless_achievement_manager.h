#pragma once

#include <vector>

#include "headless/rewards/subscribed_list.h"
#include "headless/saves/save_manager.h"
#include "host/services/achievement_manager.h"

namespace quartermile {

class ContentFolder;

/// Has the achievements built once the logic has loaded, and again whenever its section of the save is replaced.
class HeadlessAchievementManager final : public AchievementManager, private SaveSection, private EventReceiver {
public:
    explicit HeadlessAchievementManager(const ContentFolder& content);

    const Achievements& GetAchievements() override { return achievements_.Get(); }

private:
    void Reset() override;
    void Load(const DataReader& data) override;
    Json Save() const override;

    void Rebuild();
    void Record(const Achievement& achievement);

    /// Follows every change of an achievement. An entry of a kind that this edition lacks stays as it was loaded.
    std::vector<AchievementSaving> savings_;
    SubscribedList<Achievement> achievements_;
    bool logicIsLoaded_ = false;
};

}  // namespace quartermile
