/*
 * Sends the page's description to the log and, through the hosted game, to the player as a notice.
 */
#include "headless/online/headless_link_manager.h"

#include "headless/headless_game.h"
#include "headless/world.h"
#include "host/engine/format.h"
#include "host/engine/log.h"

namespace quartermile {

void HeadlessLinkManager::Open(std::string_view page) {
    WriteLog("LinkManager: %s", page);
    Hosted<HeadlessGame>().Notify(Format("The browser opens: %s", page));
}

}  // namespace quartermile
