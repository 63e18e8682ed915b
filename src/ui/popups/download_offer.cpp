/*
 * Helpers for offering the content pack: one tells whether a bike needs it, the others fill and
 * wire a block that the caller supplies, using the caller's listener group.
 */
#include "ui/popups/download_offer.h"

#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/services/build_constants.h"
#include "host/services/dlc_manager.h"
#include "host/services/game_data.h"
#include "host/services/game_logic.h"

namespace quartermile {

bool MustDownloadBike(std::string_view bikeId) {
    return Build().USE_DLC_MANAGER && GameData::GetInstance().BikeNeedsDLC(bikeId);
}

void ShowDownloadSize(const Widget& block) {
    constexpr double kBytesPerMegabyte = 1048576;
    // The cast comes before the division to keep the fraction: 1572864 bytes give 1.5, not 1.
    const double megabytes =
        static_cast<double>(DLCManager::GetInstance().GetDownloadContentSize()) / kBytesPerMegabyte;
    block.Require<TextLabel>("TextArea")->SetText(Format(Localize("STR_DLC_INFO_CONVINCE"), megabytes));
}

void ListenToDownloadButton(const Widget& block, ListenerGroup& listeners) {
    listeners.Add<ButtonBoxReleasedEvent>(*block.Require<ButtonBox>("download_btn"),
                                          [] { GameLogic::EmitTrigger("to_GS_PopUp_DLC"); });
}

}  // namespace quartermile
