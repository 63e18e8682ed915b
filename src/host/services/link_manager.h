#pragma once

#include "host/engine/host.h"

namespace quartermile {

/// Opens pages outside the game. Nothing is reported back.
class LinkManager : public Service<LinkManager> {
public:
    virtual void EnterCustomerCare(bool isBannedFromGame) = 0;
    virtual void EnterEndUserLicenseAgreement() = 0;
    virtual void EnterForum() = 0;
    virtual void EnterMoreZandrelGames() = 0;
    virtual void EnterNews() = 0;
    virtual void EnterPrivacyPolicy() = 0;
    virtual void EnterRateTheApp() = 0;
    virtual void EnterTermsOfUse() = 0;
    /// The maker's web page.
    virtual void EnterZandrel() = 0;
};

}  // namespace quartermile
