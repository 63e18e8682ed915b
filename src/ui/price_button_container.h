#pragma once

#include <array>
#include <functional>

#include "host/engine/widgets.h"
#include "host/services/buy_cost.h"

namespace quartermile {

enum class PriceButtonContainerState { Undefined = 0, SoftCurrency = 1, HardCurrency = 2, Free = 3 };

/// A buy button with three faces, of which the price chooses one: soft currency, hard currency, or free.
class PriceButtonContainer final : public EventReceiver {
public:
    using Callback = std::function<void(const ButtonBoxReleasedEvent&)>;

    explicit PriceButtonContainer(const Widget& container);

    /// Shows or hides all three faces.
    void Show(bool visible) const;
    /// Shows the one face that fits. Of a product with both prices only the soft one is shown.
    void Update(const BuyCost& cost);
    PriceButtonContainerState GetState() const { return state_; }

    /// `callback` hears the release of any face, in place of the one subscribed before.
    void Subscribe(const Callback& callback);
    void Unsubscribe() { listeners_.Clear(); }

private:
    void ShowFace(PriceButtonContainerState state);
    void ShowPrice(PriceButtonContainerState state, int price);
    ButtonBox& GetFace(PriceButtonContainerState state) const;

    /// In the order of their states.
    std::array<ButtonPtr, 3> faces_;
    PriceButtonContainerState state_ = PriceButtonContainerState::Undefined;
};

}  // namespace quartermile
