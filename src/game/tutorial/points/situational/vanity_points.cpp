/*
 * Explains two garage categories, helmets and trails, with one class that a small setup record
 * tells which flag to watch, which done key to set and which overlay to load. The overlay appears
 * as soon as Init runs, with no wait for a screen. Dismissing it hides it, sets the done key and
 * ends the point, and no detach handler does so in its place.
 */
#include <utility>

#include "game/tutorial/factory.h"
#include "game/tutorial/points/situational/situational_package.h"
#include "game/tutorial/points/situational/situational_point.h"
#include "host/engine/log.h"
#include "host/engine/widgets/controls.h"
#include "host/services/tutorial_keys.h"
#include "ui/base.h"

namespace quartermile {
namespace {

// Three values that must belong to the same category: the flag that triggers, the key that stops
// it, and the overlay name, under which the layout is also registered.
struct VanitySetup {
    std::string_view flag;
    std::string_view doneKey;
    const char* overlay;
};

constexpr VanitySetup kHelmets{SituationFlag::kEnteredHelmetsCategory, DoneKey::kHelmets,
                               "VanityHelmetsTutorialLayout"};
constexpr VanitySetup kTrails{SituationFlag::kEnteredNitroEffectsCategory, DoneKey::kTrails,
                              "VanityTrailsTutorialLayout"};

/// Explains a category of the garage, which is on screen already and stays in use. The message follows a player who
/// leaves without dismissing it.
class VanityPoint : public SituationalPoint {
public:
    VanityPoint(TutorialManager& owner, std::string id, VanitySetup setup)
        : SituationalPoint(owner, std::move(id), setup.doneKey), setup_(setup) {}

    bool IsTriggered() final {
        const bool triggered = IsSet(setup_.flag) && !IsPassed();
        WriteLog("%s:IsTriggered = %s", GetID(), FlagText(triggered));
        return triggered;
    }

    void Init() override {
        LogOperation("Init");
        overlay_.Load(setup_.overlay);
        overlay_.Show();
        listeners_.Add<ButtonBoxReleasedEvent, &VanityPoint::Dismiss>(*overlay_->Require("continue_btn"), this);
    }

    void Destroy() final {
        LogOperation("Destroy");
        listeners_.Clear();
        overlay_.Remove();
    }

protected:
    void Dismiss() {
        overlay_->SetVisible(false);
        // The key is set before End, so that IsTriggered is already false when the point is given
        // up.
        MarkPassed();
        End();
    }

private:
    const VanitySetup setup_;
};

/// Ends on a touch of its message as well.
class VanityHelmetsTutorialPoint final : public VanityPoint {
public:
    using VanityPoint::VanityPoint;

    void Init() override {
        // Goes first, because it loads the overlay whose root is subscribed to next.
        VanityPoint::Init();
        listeners_.Add<TouchSensorPressedEvent>(*overlay_.GetLayout()->GetRoot(), [this] { Dismiss(); });
        WriteLog("VanityHelmetsTutorialPoint HAS BEEN INITIALIZED!!!");
    }
};

}  // namespace

void LoadVanityHelmetsPoint() {
    using Overlay = MessageLayout<SharedMessage::Helmets>;
    UI::RegisterLayout<Overlay>(kHelmets.overlay, Overlay::kResource, SharedMessageNeeds());
    TutorialPointFactory::Register<VanityHelmetsTutorialPoint>("VanityHelmetsTutorialPoint", kHelmets);
}

void LoadVanityTrailsPoint() {
    using Overlay = MessageLayout<SharedMessage::Trails>;
    UI::RegisterLayout<Overlay>(kTrails.overlay, Overlay::kResource, SharedMessageNeeds());
    // The base class serves here directly, so the button is the one way to dismiss this message.
    TutorialPointFactory::Register<VanityPoint>("VanityTrailsTutorialPoint", kTrails);
}

}  // namespace quartermile
