/*
 * Lets the player settle a conflict between saves. Each variant shows a profile with a button and
 * knows how to carry out its own choice. A released button opens the shared dialog with that
 * variant's texts; the dialog dispatches the answer on itself, and the popup runs the variant's
 * ConfirmAction if the answer was yes, then closes the dialog. confirmInitiator_ links these
 * steps: it names the variant in question and doubles as the sign that the dialog is open. The
 * Back key cancels an open dialog and otherwise brings up a message.
 */
#include "ui/popups/profile_conflict_popup.h"

#include <map>
#include <memory>

#include "host/engine/device_key.h"
#include "host/engine/layout_registry.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/online_player_data.h"
#include "ui/base.h"
#include "ui/popups/profile_view.h"

namespace quartermile {
namespace {

// Holds views only, so the text must outlive the struct; the variants return string literals,
// which last as long as the program.
struct ConfirmationDialogData {
    std::string_view header;
    std::string_view message;
};

/// One choice of the popup: a profile's summary and the button that picks it.
class ProfileVariantWidget {
public:
    virtual ~ProfileVariantWidget() = default;

    /// The header is also the caption of the button.
    virtual ConfirmationDialogData GetConfirmationDialogData() const = 0;
    // The closing step of the local and merged choices, run after they have resolved the conflict.
    // The remote choice does not call it and emits triggers of its own.
    virtual void ConfirmAction() const { GameLogic::EmitTrigger("CloudSaveConflictResolved"); }

    ButtonBox& GetButton() const { return *button_; }
    void SetButtonText(std::string_view text) const { button_->Require<TextLabel>("Label")->SetText(text); }

    /// Null stands for an account that has no save.
    void Fill(const PlayerProfile* profile) {
        // A missing save counts as needing no content, so choosing it resolves the conflict at
        // once instead of starting a download.
        needDlcContent_ = profile && NeedsDlcContent(*profile);
        if (profile) {
            profileView_.SetData(*profile);
        } else {
            profileView_.SetEmpty(OnlinePlayerData::GetInstance().GetSNSName(SocialCredentialsType::Facebook));
        }
    }

    /// Takes the separator before it along.
    void Remove() const {
        // The separator is taken to be the sibling just before the root: for a root at index 4 it
        // is child 3. The root must therefore not be the first child. The separator is fetched
        // before either removal shifts the indices.
        const WidgetPtr parent = root_->GetParent();
        const WidgetPtr separator = parent->GetChild(*parent->IndexOf(*root_) - 1);
        parent->RemoveChild(*separator);
        parent->RemoveChild(*root_);
    }

protected:
    // root_ is declared first, so it already holds the moved pointer when button_ and profileView_
    // look up their widgets through it.
    ProfileVariantWidget(WidgetPtr root, std::string_view buttonId)
        : root_(std::move(root)), button_(root_->Require<ButtonBox>(buttonId)), profileView_(*root_) {}

    // Sends the answer to the kind of conflict found at construction. The second argument for an
    // account conflict is false here; the merged choice is the one that passes true.
    void Resolve(bool takeRemote) const {
        if (isAccountConflict_) {
            OnlinePlayerData::GetInstance().ResolveLoginAccount(takeRemote, false);
        } else {
            OnlinePlayerData::GetInstance().ResolveCloudSave(takeRemote);
        }
    }

    // Read once when the variant is built, so the texts the player agreed to and the call made by
    // Resolve belong to the same kind of conflict.
    const bool isAccountConflict_ = OnlinePlayerData::GetInstance().hasAccountConflict;
    bool needDlcContent_ = false;

private:
    WidgetPtr root_;
    ButtonPtr button_;
    ProfileView profileView_;
};

class LocalProfileVariantWidget final : public ProfileVariantWidget {
public:
    explicit LocalProfileVariantWidget(WidgetPtr root) : ProfileVariantWidget(std::move(root), "prof_local_btn") {}

    ConfirmationDialogData GetConfirmationDialogData() const override {
        return {"$STR_SAVE_CONFLICT_USE_LOCAL", isAccountConflict_ ? "$STR_FB_CONFLICT_2" : "$STR_USE_LOCAL_WARNING"};
    }

    void ConfirmAction() const override {
        Resolve(false);
        ProfileVariantWidget::ConfirmAction();
    }
};

class RemoteProfileVariantWidget final : public ProfileVariantWidget {
public:
    explicit RemoteProfileVariantWidget(WidgetPtr root) : ProfileVariantWidget(std::move(root), "prof_remote_btn") {}

    ConfirmationDialogData GetConfirmationDialogData() const override {
        if (isAccountConflict_) return {"$STR_FB_CONFLICT_HEAD1", "$STR_FB_CONFLICT_1"};
        return {"$STR_SAVE_CONFLICT_USE_REMOTE", "$STR_USE_REMOTE_WARNING"};
    }

    void ConfirmAction() const override {
        // The device lacks content that the remote profile has, so the conflict is left unresolved
        // for now. The blackboard flag is set before the trigger, so the download flow can find it
        // from its start.
        if (needDlcContent_) {
            WriteLog("Remote profile need dlc content! Starting DLC flow");
            Session().blackboard.SetBoolValue(kAppendSaveAfterDownloadKey, true);
            GameLogic::EmitTrigger("to_GS_PopUp_DLC");
        } else {
            Resolve(true);
            GameLogic::EmitTrigger("ToWaitingDialog");
        }
    }
};

class MergedProfileVariantWidget final : public ProfileVariantWidget {
public:
    explicit MergedProfileVariantWidget(WidgetPtr root) : ProfileVariantWidget(std::move(root), "prof_merge_btn") {}

    ConfirmationDialogData GetConfirmationDialogData() const override {
        return {"$STR_FB_CONFLICT_HEAD2", "$STR_FB_CONFLICT_3"};
    }

    void ConfirmAction() const override {
        // This skips Resolve and its check of the conflict's kind, because the popup offers
        // merging only for an account conflict.
        OnlinePlayerData::GetInstance().ResolveLoginAccount(false, true);
        ProfileVariantWidget::ConfirmAction();
    }
};

/// On the dialog, for the popup that shows it.
struct ConflictDialogAnsweredEvent {
    bool confirmed = false;
};

class ProfileConflictResolveDialog final : public ScreenLayout {
public:
    using ScreenLayout::ScreenLayout;

    // Runs anew at each opening, since the popup reuses one dialog and calls DidLoad and Unload on
    // it itself.
    void DidLoad() override {
        using Dialog = ProfileConflictResolveDialog;
        listeners_.Add<ButtonBoxReleasedEvent, &Dialog::OnCancel>(*root_->Require("cancel_btn"), this);
        listeners_.Add<ButtonBoxReleasedEvent, &Dialog::OnConfirm>(*root_->Require("continue_btn"), this);
    }

    void Setup(const ConfirmationDialogData& data) const {
        root_->Require<TextLabel>("Label_1")->SetText(data.header);
        root_->Require<TextLabel>("mess_1")->SetText(data.message);
    }

    void OnConfirm() { Dispatch(ConflictDialogAnsweredEvent{true}); }
    // The popup also calls this for the Back key, so both ways of cancelling take the same path.
    // Nothing should follow the dispatch, as the popup may have detached the dialog by then.
    void OnCancel() { Dispatch(ConflictDialogAnsweredEvent{false}); }
};

class ProfileConflictPopUp final : public HostingLayout {
public:
    using HostingLayout::HostingLayout;

    void DidLoad() override {
        using enum ProfileType;
        profileVariants_[Local] = std::make_unique<LocalProfileVariantWidget>(root_->Require("local_profile"));
        profileVariants_[Remote] = std::make_unique<RemoteProfileVariantWidget>(root_->Require("remote_profile"));
        profileVariants_[Merged] = std::make_unique<MergedProfileVariantWidget>(root_->Require("merged_profile"));
        // The dialog is created once but not attached; it joins the popup's widgets only while a
        // choice is being confirmed.
        confirmationDialog_ = LayoutCast<ProfileConflictResolveDialog>(
            LayoutRegistry::GetInstance().CreateLayout("ProfileConflictResolveDialog"));

        const OnlinePlayerData& service = OnlinePlayerData::GetInstance();
        Offer(Local, &Profile());
        // Without a conflicted save the remote choice is still offered, with an empty summary.
        Offer(Remote, service.conflictedSave ? service.conflictedSave->profile.get() : nullptr);
        const AccountConflictInfo& conflict = service.accountConflictInfo;
        // Merging needs all three conditions. A conflict over a mergeable game account gives three
        // choices; a plain cloud save conflict gives two, and the unused variant is taken out of
        // the layout. The merged choice shows the device profile's figures.
        if (service.hasAccountConflict && conflict.type == AccountConflictType::GameAccount &&
            conflict.isAccountsMergeable) {
            Offer(Merged, &Profile());
        } else {
            profileVariants_[Merged]->Remove();
        }

        listeners_.Add<&ProfileConflictPopUp::OnDialogAnswered>(*confirmationDialog_, this);
        listeners_.Add<&ProfileConflictPopUp::OnDeviceKey>(Game::GetInstance(), this);
    }

private:
    enum class ProfileType { Local = 1, Remote = 2, Merged = 3 };

    void Offer(ProfileType type, const PlayerProfile* profile) {
        ProfileVariantWidget& choice = *profileVariants_[type];
        choice.Fill(profile);
        choice.SetButtonText(choice.GetConfirmationDialogData().header);
        // Capturing the variant by reference works because the map owns it through a unique_ptr
        // and DidLoad puts no other in its place afterwards.
        listeners_.Add<ButtonBoxReleasedEvent>(choice.GetButton(), [this, &choice] { ShowConfirmationDialog(choice); });
    }

    void ShowConfirmationDialog(const ProfileVariantWidget& choice) {
        // A second finger, lifted from another choice, must not change what the open dialog is about.
        if (confirmInitiator_) return;
        // The dialog is attached and loaded before its texts are set, and the choice is recorded
        // last.
        AttachLayout(confirmationDialog_, *root_);
        confirmationDialog_->DidLoad();
        confirmationDialog_->Setup(choice.GetConfirmationDialogData());
        confirmInitiator_ = &choice;
    }

    void CloseConfirmationDialog() {
        confirmationDialog_->Unload();
        DetachLayout(*confirmationDialog_);
        // Clearing this lets the choice buttons open the dialog again.
        confirmInitiator_ = nullptr;
    }

    void OnDialogAnswered(const ConflictDialogAnsweredEvent& event) {
        // The action has to come before the closing, which sets confirmInitiator_ to null.
        if (event.confirmed) confirmInitiator_->ConfirmAction();
        CloseConfirmationDialog();
    }

    void OnDeviceKey(DeviceKeyEvent& event) {
        if (!event.IsBackReleased()) return;
        // Back is consumed whether or not the dialog is open, so it does not travel on to other
        // handlers.
        event.StopPropagation(true);
        if (confirmInitiator_) {
            confirmationDialog_->OnCancel();
        } else {
            Game::GetInstance().ShowCannotGoBackMessage();
        }
    }

    std::map<ProfileType, std::unique_ptr<ProfileVariantWidget>> profileVariants_;
    std::shared_ptr<ProfileConflictResolveDialog> confirmationDialog_;
    /// The choice that the dialog asks about; null while the dialog is not shown.
    const ProfileVariantWidget* confirmInitiator_ = nullptr;
};

WidgetNeeds ProfileConflictPopUpNeeds() {
    return Joined(
        {{Need<ButtonBox>("local_profile/prof_local_btn"), Need<TextLabel>("local_profile/prof_local_btn/Label"),
          Need<ButtonBox>("merged_profile/prof_merge_btn"), Need<TextLabel>("merged_profile/prof_merge_btn/Label"),
          Need<ButtonBox>("remote_profile/prof_remote_btn"), Need<TextLabel>("remote_profile/prof_remote_btn/Label"),
          Need<ButtonBox>("prof_merge_btn"), Need<ButtonBox>("prof_remote_btn")},
         Within("local_profile", ProfileView::Needs()),
         Within("remote_profile", ProfileView::Needs()),
         Within("merged_profile", ProfileView::Needs())});
}

WidgetNeeds ProfileConflictResolveDialogNeeds() {
    return {Need<TextLabel>("Label_1"), Need("cancel_btn"), Need("continue_btn"), Need<TextLabel>("mess_1")};
}

}  // namespace

void LoadProfileConflictPopUp() {
    UI::RegisterLayout<ProfileConflictPopUp>("ProfileConflictPopUp", "popups/profile_conflict",
                                             ProfileConflictPopUpNeeds());
    // DidLoad of the popup creates the dialog by this name, so the two strings must stay equal.
    UI::RegisterLayout<ProfileConflictResolveDialog>(
        "ProfileConflictResolveDialog", "popups/profile_conflict_resolving", ProfileConflictResolveDialogNeeds());
}

}  // namespace quartermile
