#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/tutorial/screen_point.h"
#include "host/engine/control_scheme.h"
#include "host/engine/widget_needs.h"
#include "host/services/race_event.h"

namespace quartermile {

enum class ExtremeNitroTip { Start = 1, PerfectShift, ExtremeNitro, UseNitro, Finish };
enum class ExtremeNitroStep {
    Start = 1,
    BeforeTheFirstShift,
    TimeToMakeFirstShift,
    BeforeNitroUsage,
    TimeToUseExtremeNitro,
    Finish,
};

/// Teaches extreme nitro with the race's own controls: it withholds every press but a perfect first shift and the
/// nitro right after it, and slows and stops time for those two. Its overlay stays until the point ends, also when
/// the race screen goes before that.
class ExtremeNitroLesson : public ScreenPoint {
public:
    static constexpr const char* kResource = "tutorial/state_20";

    ExtremeNitroLesson(TutorialManager& owner, std::string id, std::string_view overlayName, PointLog log);

    void Update(float dt) override;

    /// What the lesson looks up in its overlay.
    static WidgetNeeds Needs();

    /// Leaves only the finish tip of an overlay that has just been loaded.
    static void HideRaceTips(const TutorialOverlay& overlay);

protected:
    void OnInit() override;
    void OnDestroy() override;

    virtual bool IsRaceScreen(const ScreenLayout& /*attached*/) const { return true; }
    virtual void OnExtremeNitroUsed() {}

    void ShowTip(ExtremeNitroTip tip, bool visible) const;

private:
    void OnRaceScreenAttached(const ScreenAttachedEvent& event);
    void OnStartButtonReleased();
    void OnCountdownStateChanged(const CountdownStateChangedEvent& event);
    void OnControlPulsed(ControlPulsedEvent& event);

    void WatchForTheZone(float dt);
    void ExplainEarlyPress(std::string_view control);
    void HideEarlyPressTips() const;

    const std::string_view overlayName_;
    std::shared_ptr<TouchStencil> stencilWidget_;
    ExtremeNitroStep currentStep_ = ExtremeNitroStep::Start;
    /// Seconds after the launch in which the needle is not watched.
    float startDelay_ = 0;
    /// Seconds until the tip about an early press goes.
    float firstShiftDelay_ = 0;
    /// Seconds from the shift until nitro is asked for.
    float nitroDelay_ = 0;
    /// Seconds of slow motion left before time stops for the nitro.
    float extremeNitroDelay_ = 0;
};

}  // namespace quartermile
