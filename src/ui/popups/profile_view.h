#pragma once

#include <memory>
#include <string_view>

#include "host/engine/widget_needs.h"
#include "host/engine/widgets.h"
#include "host/services/player_profile.h"

namespace quartermile {

/// The summary by which a player tells one save from another.
class ProfileView {
public:
    explicit ProfileView(const Widget& root);
    /// What it binds in its root.
    static WidgetNeeds Needs();

    void SetData(const PlayerProfile& profile) const;
    /// Stands for a save that does not exist yet.
    void SetEmpty(std::string_view name) const;

private:
    struct Summary {
        std::string_view name;
        int level = 1;
        int playTime = 0;
        int softCurrency = 0;
        int hardCurrency = 0;
    };

    void Show(const Summary& summary) const;

    std::shared_ptr<TextLabel> userName_;
    std::shared_ptr<TextLabel> userLevel_;
    std::shared_ptr<TextLabel> playedTime_;
    std::shared_ptr<TextLabel> softCurrency_;
    std::shared_ptr<TextLabel> hardCurrency_;
};

/// Whether the content pack must be downloaded before `profile` can replace the device's.
bool NeedsDlcContent(const PlayerProfile& profile);

}  // namespace quartermile
