#pragma once

#include <string>
#include <string_view>

#include "game/tutorial/screen_point.h"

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

}  // namespace quartermile
