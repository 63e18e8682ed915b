/*
 * Shows a boss's line and picture in a popup and sends the player on when it is dismissed. The
 * text key and the picture both follow from the season, the key also from the last boss beaten in
 * it, and the way on depends on the type of the current level. The continue button and the
 * device's back key take the same path.
 */
#include "ui/career/boss_message_popup.h"

#include <string>

#include "host/engine/device_key.h"
#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/scene_world.h"
#include "host/services/sprites_storage.h"
#include "ui/base.h"
#include "ui/career/race_selectors.h"

namespace quartermile {
namespace {

class BossMessagePopup final : public HostingLayout {
public:
    explicit BossMessagePopup(WidgetPtr root)
        : HostingLayout(std::move(root)),
          message_(root_->Require<TextLabel>("boss_message")),
          picture_(root_->Require<Picture>("boss_pic")) {
        listeners_.Add<ButtonBoxReleasedEvent, &BossMessagePopup::OnContinueButtonReleased>(
            *root_->Require<ButtonBox>("continue_btn"), this);
        listeners_.Add<&BossMessagePopup::OnHardwareButtonActionEvent>(Game::GetInstance(), this);
        WriteLog("BossMessagePopup Now!");
    }

    void DidLoad() override {
        // After a race, a season with no boss beaten has only just opened: the word is still the last one's.
        int season = Session().currentSeasonIdx;
        // All three conditions matter: outside a race the current season keeps its own line,
        // season 0 has no season before it, and a season with a boss beaten has a line for that
        // boss.
        const bool endedSeason = IsOnRaceLevel() && season > 0 && LastCompletedBossTrackIndex(season) == 0;
        if (endedSeason) --season;

        // Asked again, since season may have changed. On a race level with season 2 and nothing
        // beaten there, season becomes 1; if the answer for it is 3, the key is STR_BOSS_LINE_2_3
        // and the picture is number 2. An answer of 0 gives the INTRO key instead.
        const int beaten = LastCompletedBossTrackIndex(season);
        const std::string line = Localize(beaten != 0 ? Format("STR_BOSS_LINE_%d_%d", season + 1, beaten)
                                                      : Format("STR_BOSS_LINE_%d_INTRO", season + 1));
        message_->SetText(line);
        picture_->SetSprite(Sprites().GetBossIconSprite(season + 1));
        WriteLog(line);
        WriteLog("BossMessagePopup did load!");
    }

private:
    void WillUnload() override { WriteLog("BossMessagePopup will unload!"); }

    void OnContinueButtonReleased() {
        // Each case returns, so the log line is reached only for a level type that is neither of
        // the two.
        switch (CurrentLevel().levelType) {
            case ZD_Type::Game: return GameLogic::EmitTrigger("to_raceBlueprintReward");
            case ZD_Type::Menu: return GameLogic::EmitTrigger("to_career");
        }
        WriteLog("Not expected level type");
    }

    void OnHardwareButtonActionEvent(DeviceKeyEvent& event) {
        if (!event.IsBackReleased()) return;
        // Stopped so that the same key release does not go on to further listeners.
        event.StopPropagation(true);
        OnContinueButtonReleased();
    }

    const std::shared_ptr<TextLabel> message_;
    const std::shared_ptr<Picture> picture_;
};

WidgetNeeds BossMessagePopupNeeds() {
    return {Need<TextLabel>("boss_message"), Need<Picture>("boss_pic"), Need<ButtonBox>("continue_btn")};
}

}  // namespace

void LoadBossMessagePopup() {
    UI::RegisterLayout<BossMessagePopup>("BossMessagePopup", "popups/career_boss_message", BossMessagePopupNeeds());
}

}  // namespace quartermile
