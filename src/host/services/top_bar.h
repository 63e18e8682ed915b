#pragma once

#include <string_view>

#include "host/engine/host.h"
#include "host/engine/widgets/controls.h"

namespace quartermile {

/// The bar over the menu screens. It shows what it was last told to, and its widgets last for the whole run.
class TopBar : public Service<TopBar> {
public:
    /// Sets the screen title.
    virtual void UpdateLocation(std::string_view text) = 0;
    virtual void UpdateCurrency() = 0;
    virtual void UpdateBikeInfo() = 0;
    virtual void UpdateGasoline() = 0;
    /// Refreshes everything, and runs the `DidUpdate` of the bar's layout at once.
    virtual void Update() = 0;

    WidgetPtr root;
    ButtonPtr backButton;
    ButtonPtr chestsButton;
    ButtonPtr currencyButton;
    ButtonPtr garageButton;
    ButtonPtr profileButton;
    ButtonPtr settingsButton;
    /// The refuelling button; null in the premium edition.
    ButtonPtr tearingButton;
};

}  // namespace quartermile
