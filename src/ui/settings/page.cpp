/*
 * Refuses a page without a widget, and clears the page's listeners on unload so a hidden page
 * stops reacting.
 */
#include "ui/settings/page.h"

#include "host/engine/assertion.h"
#include "host/engine/log.h"

namespace quartermile {

Page::Page(WidgetPtr layout) : layout_(std::move(layout)) { Assert(layout_ != nullptr, "a page needs a widget"); }

void Page::Load() { WriteLog("page load"); }

void Page::Unload() {
    listeners_.Clear();
    WriteLog("page unload");
}

}  // namespace quartermile
