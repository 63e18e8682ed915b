#pragma once

namespace quartermile {

class ContentFolder;

/// Registers the popups that say that a currency is short. That of the soft currency settles the profile's order, and
/// in the freemium edition offers to cover the shortfall with hard currency at the rate of data/exchange.json.
class NotEnoughPopups {
public:
    explicit NotEnoughPopups(const ContentFolder& content);

    /// The hard currency that buys so much soft currency, rounded up.
    int GetHardPrice(int softCurrency) const;

private:
    int softPerHard_;
};

}  // namespace quartermile
