/*
 * Turns each request for an outside page into a short description and hands it to one shared
 * function that takes the browser's place. The calls keep no state, so they can come in any order
 * and repeat freely.
 */
#pragma once

#include <string_view>

#include "host/services/link_manager.h"

namespace quartermile {

/// Has no browser: it logs the page and tells the player which one would open.
class HeadlessLinkManager final : public LinkManager {
public:
    void EnterCustomerCare(bool isBannedFromGame) override {
        // A ban changes only the wording.
        Open(isBannedFromGame ? "customer care for banned players" : "customer care");
    }
    void EnterEndUserLicenseAgreement() override { Open("licence agreement"); }
    void EnterForum() override { Open("forum"); }
    void EnterMoreZandrelGames() override { Open("more games"); }
    void EnterNews() override { Open("news"); }
    void EnterPrivacyPolicy() override { Open("privacy policy"); }
    void EnterRateTheApp() override { Open("rate the game"); }
    void EnterTermsOfUse() override { Open("terms of use"); }
    void EnterZandrel() override { Open("maker's web page"); }

private:
    // Static, as it needs nothing from the manager.
    static void Open(std::string_view page);
};

}  // namespace quartermile
