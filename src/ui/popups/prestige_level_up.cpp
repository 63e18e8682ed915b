/*
 * Writes the player's level into its label as the popup loads. The level is read in DidLoad, not
 * in the constructor, so the label shows the value at loading time; it does not follow later
 * changes.
 */
#include "ui/popups/prestige_level_up.h"

#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "ui/base.h"
#include "ui/profile/profile_level.h"

namespace quartermile {
namespace {

class PrestigeLevelUpLayout final : public ScreenLayout {
public:
    explicit PrestigeLevelUpLayout(WidgetPtr root) : ScreenLayout(std::move(root)) {
        WriteLog("LOG: PrestigeLevelUpLayout here!");
    }

    void DidLoad() override {
        root_->Require<TextLabel>("current_level")->SetText(Format("%u", ProfileLevel::GetInstance().level));
    }
};

WidgetNeeds PrestigeLevelUpLayoutNeeds() { return {Need<TextLabel>("current_level")}; }

}  // namespace

void LoadPrestigeLevelUp() {
    UI::RegisterLayout<PrestigeLevelUpLayout>("PrestigeLevelUpLayout", "popups/new_level",
                                              PrestigeLevelUpLayoutNeeds());
}

}  // namespace quartermile
