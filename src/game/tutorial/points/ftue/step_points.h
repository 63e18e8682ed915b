#pragma once

#include <string>
#include <string_view>

#include "game/tutorial/lessons/result_point.h"
#include "game/tutorial/screen_point.h"
#include "host/engine/widgets/controls.h"

// The points that several steps of the first-time tutorial have in common.

namespace quartermile {

namespace progress {
struct Season;
}

/// The head of a step that begins on the career screen, which it strips down to the RACE button.
class CareerPoint : public ScreenPoint {
public:
    struct Setup {
        std::string_view stepKey;
        std::string_view overlay;
        std::string_view next;
    };

    CareerPoint(TutorialManager& owner, std::string id, Setup setup);

    bool IsTriggered() override;

protected:
    void OnLayoutAttached() override;
    void OnDestroy() override { overlay_.Remove(); }

    virtual void ProcessCareerLayout();
    /// Whether the first season offers the race that the step is about.
    virtual bool IsRaceOpen(const progress::Season& firstSeason) const;
    /// The screen's button of this id, or its twin of the premium edition.
    Widget& RaceButton(std::string id) const;
    void HandOverOn(Widget& raceButton);

private:
    void OnInit() override;
    void OnLayoutDetached() override;

    const Setup setup_;
};

/// The overlay of a `CareerPoint`: one of the resource's numbered messages.
template <int kMessage>
class CareerMessageLayout final : public TutorialLayout {
public:
    static constexpr const char* kResource = "tutorial/state_12";

    using TutorialLayout::TutorialLayout;

private:
    void PrepareMessages() override {
        for (const int message : {1, 2, 3}) root_->Require(std::to_string(message))->SetVisible(message == kMessage);
    }
};

/// After a lost race, hides the results behind a word of advice and a button that runs the race again.
class RetryResultPoint : public ResultPoint {
public:
    struct Setup {
        /// Registered with `MistakeLayout`.
        std::string_view lossOverlay;
        std::string_view racePoint;
        std::string_view next;
    };

    RetryResultPoint(TutorialManager& owner, std::string id, Setup setup);

protected:
    void OnInit() override { AwaitState<EnteredRaceResultEvent>(); }
    void ProcessRaceResultLayout() override;

    /// Takes back the coins that the lost race paid.
    virtual void OnRestartButtonReleased();

private:
    const Setup setup_;
};

class MistakeLayout final : public TutorialLayout {
public:
    static constexpr const char* kResource = "tutorial/state_9";

    using TutorialLayout::TutorialLayout;

private:
    void PrepareMessages() override { ShowMistake(*root_); }
};

/// Leaves GARAGE as the only way on from the cards of a chest.
class CardsPoint : public ScreenPoint {
public:
    CardsPoint(TutorialManager& owner, std::string id, std::string_view next);

protected:
    void OnInit() override { AwaitState<EnteredCardsPopUpEvent>(); }
    void OnLayoutAttached() override;

    virtual void OnGarageButtonReleased() { manager.SetActivePoint(next_); }

private:
    void ProcessCardsPopUpLayout() const;

    const std::string_view next_;
};

/// Opens the upgrades screen and holds RACES back until UPGRADE has been pressed once for every upgrade that was on
/// offer, whatever came of the presses. RACES ends the step.
class UpgradePoint : public ScreenPoint {
public:
    UpgradePoint(TutorialManager& owner, std::string id, std::string_view stepKey, std::string_view next);

protected:
    void OnInit() override;
    void OnLayoutAttached() override;
    void OnLayoutDetached() override;

    virtual void OnUpgradesPerformed() {}

private:
    void OnButtonReleased(const ButtonBoxReleasedEvent& event);
    void OnRacesButtonReleased();

    void HideGetCardsButtons() const;
    int GetAvailableUpgradeCount() const;

    const std::string_view stepKey_;
    const std::string_view next_;
    int availableUpgradeCount_ = 0;
    int performedUpgradeCount_ = 0;
};

}  // namespace quartermile
