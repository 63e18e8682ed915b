#pragma once

#include <string_view>

#include "host/engine/screen_layout.h"
#include "host/services/top_bar.h"

namespace quartermile {

struct StateEnteringEvent;

/// Keeps the layout "TopBar" loaded for the whole run, and shows it over the screens that ask for it.
class HeadlessTopBar final : public TopBar, private EventReceiver {
public:
    HeadlessTopBar();

    void UpdateLocation(std::string_view text) override;
    void UpdateCurrency() override;
    void UpdateBikeInfo() override;
    void UpdateGasoline() override;
    void Update() override;

private:
    void Load();
    void Unload();
    void OnStateEntering(const StateEnteringEvent& event);
    void SetLabel(std::string_view id, std::string_view text) const;

    LayoutPtr layout_;
};

}  // namespace quartermile
