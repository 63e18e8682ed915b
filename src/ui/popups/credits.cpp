#include "ui/popups/credits.h"

#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/services/version.h"
#include "ui/base.h"
#include "ui/settings/credits_list.h"

namespace quartermile {
namespace {

std::string DataCenterText() {
    const std::string name = Version::GetInstance().GetDataCenter();
    return name.empty() ? "Disconnected" : Format(Localize("STR_CREDITS_003"), name);
}

class CreditsLayout final : public ScreenLayout {
public:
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

}  // namespace

void LoadCredits() { UI::RegisterLayout<CreditsLayout>("CreditsLayout", "popups/credits"); }

}  // namespace quartermile
