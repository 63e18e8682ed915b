#pragma once

#include "headless/saves/save_manager.h"
#include "host/services/coppa_manager.h"

namespace quartermile {

/// Takes the player for an adult until told otherwise, by the world or in the age gate. Gives the graph the condition
/// "mayAskAge" and the actions "playerIsChild" and "playerIsAdult".
class HeadlessCoppaManager final : public CoppaManager, private SaveSection {
public:
    HeadlessCoppaManager();

    void Enable() override { enabled_ = true; }
    void Disable() override { enabled_ = false; }
    bool IsEnabled() const { return enabled_; }

    /// A child may use neither the social network nor its names on the leaderboards.
    void SetChild(bool child);

private:
    void Reset() override { isAllowSocialNetwork = isAllowSocialLeaderboards = true; }
    void Load(const DataReader& data) override;
    Json Save() const override;

    bool enabled_ = true;
};

}  // namespace quartermile
