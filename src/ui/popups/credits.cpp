/*
 * Lists the credits in a popup: a heading, the game version, the data center and four numbered
 * lines. CreditsList builds the entries as the layout loads and clears them as it unloads.
 */
#include "ui/popups/credits.h"

#include "host/engine/format.h"
#include "host/engine/layout_registry.h"
#include "host/engine/localizer.h"
#include "host/engine/widgets.h"
#include "host/services/version.h"
#include "ui/base.h"
#include "ui/settings/credits_list.h"

namespace quartermile {
namespace {

std::string DataCenterText() {
    const std::string name = Version::GetInstance().GetDataCenter();
    // An empty name means that there is no data center to show, and a fixed word stands in its
    // place.
    return name.empty() ? "Disconnected" : Format(Localize("STR_CREDITS_003"), name);
}

class CreditsLayout final : public ScreenLayout {
public:
    // The base takes the root first, so the list is built on root_ and not on the moved parameter.
    explicit CreditsLayout(WidgetPtr root) : ScreenLayout(std::move(root)), list_(*root_) {}

    void DidLoad() override {
        list_.AddHeading();
        list_.AddLine("child_version", GameVersionText() + "\n");
        list_.AddLine("child_data_center", DataCenterText());
        list_.AddNumberedLines(4);
    }

private:
    void WillUnload() override { list_.Clear(); }

    CreditsList list_;
};

WidgetNeeds CreditsLayoutNeeds() { return {Need("scr"), Need("scr/fsc"), Need("scr/item_template")}; }

WidgetNeeds PopupsCreditsNeeds() { return {Need<TextLabel>("item_template")}; }

}  // namespace

void LoadCredits() {
    LayoutRegistry::GetInstance().RegisterResourceNeeds("popups/credits", PopupsCreditsNeeds());
    UI::RegisterLayout<CreditsLayout>("CreditsLayout", "popups/credits", CreditsLayoutNeeds());
}

}  // namespace quartermile
