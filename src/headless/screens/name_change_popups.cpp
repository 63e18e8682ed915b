/*
 * Lets the player type a nick name into a popup. Each `TextTypedEvent` replaces the field's text
 * and runs `Validate`, which enables the OK button only with a connection and a valid name; a
 * connection gained or lost runs it too. OK hands the field's text to the profile. The popup also
 * tells `NameChangePopups` that the keyboard is up when it loads, and down before it unloads.
 */
#include "headless/screens/name_change_popups.h"

#include <algorithm>
#include <string>

#include "headless/host_events.h"
#include "headless/profile/headless_profile_manager.h"
#include "headless/states/native_layout.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/engine/widgets.h"
#include "host/services/game.h"

namespace quartermile {
namespace {

constexpr int kLongestName = 20;

bool IsValidName(std::string_view name) {
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
    // In UTF-8 every byte of a character after its first has the form 10xxxxxx, so counting the
    // others gives code points, not bytes: "Zoë" has 4 bytes and a length of 3.
    const auto beginsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    const auto length = std::ranges::count_if(name, beginsCharacter);
    return length > 0 && length <= kLongestName && std::ranges::none_of(name, isControl);
}

class NameChangePopUp final : public ScreenLayout {
public:
    explicit NameChangePopUp(WidgetPtr root)
        : ScreenLayout(std::move(root)),
          field_(root_->Require<TextLabel>("name_field")),
          okButton_(root_->Require("ok_btn")) {}

    void DidLoad() override {
        root_->Require<TextLabel>("message")->SetText(Format(Localize("STR_NAME_CHANGE_PROMPT"), kLongestName));
        field_->SetPlainText(Profile().GetDisplayName());
        // Run once before any event, so the button and the notice fit the connection and the
        // present name from the start.
        Validate();

        listeners_.Add<&NameChangePopUp::OnTextTyped>(Hosted<HostEvents>(), this);
        listeners_.Add<ButtonBoxReleasedEvent>(*okButton_, [this] { HostedProfile().SetNickName(field_->GetText()); });
        listeners_.Add<InternetConnectedEvent, &NameChangePopUp::Validate>(Game::GetInstance(), this);
        listeners_.Add<InternetConnectionLostEvent, &NameChangePopUp::Validate>(Game::GetInstance(), this);
        Hosted<NameChangePopups>().SetKeyboardShown(true);
    }

    void WillUnload() override { Hosted<NameChangePopups>().SetKeyboardShown(false); }

private:
    void OnTextTyped(TextTypedEvent& event) {
        event.taken = true;
        // The event brings the whole text, not just the last key, so it replaces what the field
        // holds.
        field_->SetPlainText(event.text);
        Validate();
    }

    void Validate() {
        const bool connected = Game::GetInstance().HasInternetConnection();
        root_->Require("needs_connection")->SetVisible(!connected);
        okButton_->SetEnabled(connected && IsValidName(field_->GetText()));
    }

    std::shared_ptr<TextLabel> field_;
    WidgetPtr okButton_;
};

WidgetNeeds NameChangePopUpNeeds() {
    return {Need<TextLabel>("message"), Need<TextLabel>("name_field"), Need("needs_connection"), Need("ok_btn")};
}

}  // namespace

NameChangePopups::NameChangePopups() {
    RegisterNativeLayout<NameChangePopUp>("NameChangePopUp", "popups/name_change", NameChangePopUpNeeds());
    RegisterNativeLayout("NameChangeOfflinePopUp", "popups/name_change_offline");
}

}  // namespace quartermile
