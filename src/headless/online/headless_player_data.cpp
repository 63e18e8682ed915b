/*
 * Plays the online side: save conflicts, and saves and gifts sent to the player. Each is kept with
 * the trigger that shows it, and the clock handler emits that trigger once the player rests on a
 * quiet screen. The answer comes back through the resolve, apply or reject methods, which use up
 * the kept save and, if it was accepted, replace the profile. Taking the remote side of a conflict
 * also starts a short delay, after which the game starts over in the lobby.
 */
#include "headless/online/headless_player_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "headless/content/content_folder.h"
#include "headless/headless_game.h"
#include "headless/host_events.h"
#include "headless/online/headless_social_service.h"
#include "headless/profile/headless_profile_manager.h"
#include "headless/states/native_layout.h"
#include "headless/states/state_machine.h"
#include "headless/tutorials/headless_tutorial_manager.h"
#include "headless/world.h"
#include "host/engine/content_error.h"
#include "host/engine/frame_clock.h"
#include "host/engine/log.h"
#include "host/services/app_utils.h"
#include "host/services/confirm_action.h"
#include "host/services/game_session.h"

namespace quartermile {
namespace {

constexpr float kLoadingSeconds = 0.5f;

/// The screens that hold on to nothing of the profile, which may therefore change under them.
constexpr std::array<std::string_view, 3> kQuietStates{"Lobby", "Profile", "Settings"};

bool IsPlayerAtRest() {
    const StateMachine& machine = Hosted<StateMachine>();
    return std::ranges::count(kQuietStates, machine.GetCurrentState()) > 0 && !machine.HasQueuedTriggers() &&
           Hosted<SaveManager>().IsProfileSavingEnabled() && !Hosted<HeadlessTutorialManager>().IsLeadingThePlayer();
}

// Building the profile is also the check of the save. Callers do it before they store anything, so
// a damaged save throws while nothing is waiting yet.
OnlineSave ReadOnlineSave(const DataReader& save) {
    return {std::make_shared<HeadlessProfile>(save[HeadlessProfileManager::kSectionName])};
}

/// The file holds only what differs from a new player's profile, which is what the game has before its save is read.
DataReader ReadOtherDeviceSave(const ContentFolder& content) {
    constexpr std::string_view kPath = "data/online_save.json";
    Json sections{{HeadlessProfileManager::kSectionName, HostedProfile().Save()}};
    // A merge patch overlays objects key by key, but replaces arrays whole and removes keys that
    // the file sets to null.
    sections.merge_patch(content.Read(kPath).GetJson());
    DataReader save(std::move(sections), content.PathOf(kPath));
    // The result is dropped on purpose: the call makes a damaged file fail at construction, not
    // when the save is first used.
    ReadOnlineSave(save);
    return save;
}

DataReader NewPlayerSave() { return {Json::object(), "a new game"}; }

}  // namespace

HeadlessPlayerData::HeadlessPlayerData(const ContentFolder& content) : otherDeviceSave_(ReadOtherDeviceSave(content)) {
    AddToStateGraph();
    listeners_.Add<ClockTickedEvent, &HeadlessPlayerData::OnClockTicked>(Hosted<HostEvents>(), this);
}

std::string HeadlessPlayerData::GetSNSName(SocialCredentialsType network) const {
    return network == SocialCredentialsType::Facebook ? Hosted<HeadlessSocialService>().GetAccountName() : "";
}

void HeadlessPlayerData::ResolveLoginAccount(bool takeRemote, bool merge) {
    WriteLog("OnlinePlayerData: account conflict resolved, remote=%d merge=%d", takeRemote, merge);
    // Comes first because it may swap the profile, and the marks below have to land on the one
    // that remains. The merge flag is only logged, since keeping the device's profile is what
    // merging means here.
    Resolve(takeRemote);
    // Whichever profile it is, it now belongs to the login, whose reward was paid when that succeeded.
    HostedProfile().MarkLoggedInFacebook();
    HostedProfile().SetSocialName(GetSNSName(SocialCredentialsType::Facebook));
}

void HeadlessPlayerData::ResolveCloudSave(bool takeRemote) {
    WriteLog("OnlinePlayerData: cloud conflict resolved, remote=%d", takeRemote);
    Resolve(takeRemote);
}

void HeadlessPlayerData::ApplyCCSave() {
    // Emptying the pending save claims it, so a repeated call, or one with nothing sent, does
    // nothing.
    if (!std::exchange(pendingCCSave, std::nullopt)) return;
    WriteLog("OnlinePlayerData: customer-care save applied");
    // SendSave fills both members together, so there is a save to take here. It is taken out first
    // and is used up even if the replacement fails.
    ReplaceProfile(*std::exchange(save_, std::nullopt));
}

void HeadlessPlayerData::RejectCCSave() {
    if (!std::exchange(pendingCCSave, std::nullopt)) return;
    WriteLog("OnlinePlayerData: customer-care save rejected");
    save_.reset();
}

void HeadlessPlayerData::RaiseCloudConflict(const DataReader& save) {
    conflictedSave = ReadOnlineSave(save);
    save_ = save;
    waiting_ = "show_profile_conflict";
}

void HeadlessPlayerData::RaiseAccountConflict(AccountConflictInfo info, const std::optional<DataReader>& save) {
    if (save) conflictedSave = ReadOnlineSave(*save);
    hasAccountConflict = true;
    accountConflictInfo = info;
    // An account without a save still has a remote side: taking it means starting as a new player.
    save_ = save.value_or(NewPlayerSave());
    waiting_ = "show_profile_conflict";
}

void HeadlessPlayerData::SendSave(const DataReader& save, bool isMandatory) {
    pendingCCSave = ReadOnlineSave(save);
    save_ = save;
    waiting_ = isMandatory ? "show_mandatory_save" : "show_optional_save";
}

// Unlike a save, a gift needs no answer, so it stops counting as busy once its trigger is taken.
void HeadlessPlayerData::SendGift(CCGift gift) {
    const bool isCurrency = gift.currency == CCGiftCurrency::Soft || gift.currency == CCGiftCurrency::Hard;
    waiting_ = isCurrency ? "show_currency_gift" : "show_gift_message";
    gift_ = std::move(gift);
}

void HeadlessPlayerData::AddToStateGraph() {
    RegisterNativeLayout("ConfirmationPopUp", "popups/confirmation");

    auto& machine = Hosted<StateMachine>();
    machine.AddCondition("remoteSaveAwaitsPack",
                         [] { return Session().blackboard.GetBoolValue(kAppendSaveAfterDownloadKey); });
    // One action serves both kinds of conflict. The flag tells which one is open, and Resolve
    // clears it.
    machine.AddAction("takeRemoteSave",
                      [this] { hasAccountConflict ? ResolveLoginAccount(true, false) : ResolveCloudSave(true); });

    machine.AddCondition("confirmsSentSave", [this] {
        const auto action = static_cast<ConfirmAction>(Session().blackboard.GetIntValue(kConfirmActionKey));
        return action == ConfirmAction::ApplyCCSave && pendingCCSave;
    });
    // The pack matters only if the sent profile has its content and the current one does not;
    // otherwise the save need not wait.
    machine.AddCondition("sentSaveAwaitsPack", [this] {
        return Session().blackboard.GetBoolValue(kAppendCCSaveAfterDownloadKey) && pendingCCSave &&
               pendingCCSave->profile->HasDlcContent() && !Profile().HasDlcContent();
    });
    // A sent save ends in a restart, not in the delayed trip to the lobby that follows a conflict.
    machine.AddAction("restartWithSentSave", [this] {
        ApplyCCSave();
        AppUtils::GetInstance().ScheduleRestart();
    });
}

void HeadlessPlayerData::OnClockTicked() {
    // The countdown goes first: while it runs, nothing that waits is shown.
    if (secondsToLobby_) {
        *secondsToLobby_ -= RealFrameTime();
        if (*secondsToLobby_ > 0) return;
        secondsToLobby_.reset();
        GameLogic::EmitTrigger("start_over_in_lobby");
    } else if (waiting_ && IsPlayerAtRest()) {
        // Taken out before it is emitted, so it goes out once. The view points to a string literal
        // and stays valid.
        const std::string_view trigger = *std::exchange(waiting_, std::nullopt);
        // The gift is settled only now, against the balance of this moment. If there is nothing to
        // tell, the trigger is dropped with it.
        if (gift_ && !ProcessGift(*std::exchange(gift_, std::nullopt))) return;
        GameLogic::EmitTrigger(trigger);
    }
}

/// A gift does not count as earned, and a withdrawal stops at an empty purse as a gift stops at a full one; the popup
/// tells what the balance really gained or lost. A withdrawal that finds nothing to take is not told at all: the popup
/// would read a change of nothing as a gift.
bool HeadlessPlayerData::ProcessGift(CCGift gift) {
    PlayerProfile& profile = Profile();
    const auto pay = [&](int (PlayerProfile::*balance)() const, void (PlayerProfile::*add)(int, Credit),
                         bool (PlayerProfile::*remove)(int)) {
        // One of the two calls below gets zero, depending on the sign. With a balance of 100 and a
        // quantity of -250, the clamp gives -100, so 100 is removed and the quantity becomes -100.
        const int before = (profile.*balance)();
        (profile.*add)(std::max(gift.quantity, 0), Credit::Refund);
        (profile.*remove)(-std::clamp(gift.quantity, -before, 0));
        // Kept before the quantity is overwritten. With a balance of 0, a quantity of -50 ends as
        // 0 and is not told, while a positive gift is told even if nothing could be added.
        const bool takes = gift.quantity < 0;
        gift.quantity = (profile.*balance)() - before;
        return !takes || gift.quantity < 0;
    };
    // Stays true for gifts that move no currency. A profile reset of another gift type also
    // changes nothing here, but is still told.
    bool isTold = true;
    if (gift.currency == CCGiftCurrency::Soft) {
        isTold =
            pay(&PlayerProfile::GetSoftCurrency, &PlayerProfile::AddSoftCurrency, &PlayerProfile::RemoveSoftCurrency);
    } else if (gift.currency == CCGiftCurrency::Hard) {
        isTold =
            pay(&PlayerProfile::GetHardCurrency, &PlayerProfile::AddHardCurrency, &PlayerProfile::RemoveHardCurrency);
    } else if (gift.currency == CCGiftCurrency::ResetProfile && gift.giftType == CCGiftMessageType::CustomerCare) {
        ReplaceProfile(NewPlayerSave());
    }
    if (!isTold) return false;
    Game::GetInstance().Dispatch(PlayerProfileDetailResetEvent{ProfileDetail::Currency});
    // Stored before the caller emits the trigger, with the quantity already corrected.
    Session().processedCCGift = std::move(gift);
    return true;
}

void HeadlessPlayerData::Resolve(bool takeRemote) {
    // Whichever side wins, the conflict is over: the save and the flags are cleared before the
    // choice is looked at.
    const std::optional<DataReader> save = std::exchange(save_, std::nullopt);
    hasAccountConflict = false;
    conflictedSave.reset();
    Session().blackboard.Erase(kAppendSaveAfterDownloadKey);
    if (!save || !takeRemote) return;

    ReplaceProfile(*save);
    // Set also when the save was refused and the old profile stayed, as ReplaceProfile handles
    // that error itself.
    secondsToLobby_ = kLoadingSeconds;
}

void HeadlessPlayerData::ReplaceProfile(const DataReader& save) {
    try {
        Hosted<SaveManager>().ReplaceProfile(save);
    } catch (const ContentError& error) {
        Hosted<HeadlessGame>().Notify(Format("%s. The game goes on with the profile on this device.", error.what()));
        return;
    }
    // Reached only after a successful replacement, so listeners do not refresh for a profile that
    // stayed.
    Game::GetInstance().Dispatch(PlayerProfileDetailResetEvent{ProfileDetail::All});
    Game::GetInstance().Dispatch(UserNameChangedEvent{});
}

}  // namespace quartermile
