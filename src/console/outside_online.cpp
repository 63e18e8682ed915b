/*
 * Carries out the `outside` commands that bring something in from online services or the keyboard:
 * typed names, leaderboard failures, profile conflicts, saves and gifts. Whatever goes through the
 * player data service first passes `Recipient`, which refuses while the device is offline or an
 * earlier item waits for its answer.
 */
#include "console/outside_online.h"

#include "console/arguments.h"
#include "console/command_error.h"
#include "headless/host_events.h"
#include "headless/online/headless_leaderboards.h"
#include "headless/online/headless_player_data.h"
#include "headless/screens/name_change_popups.h"
#include "host/services/build_constants.h"
#include "host/services/game.h"

namespace quartermile {
namespace {

// Below the largest 32-bit `int`, 2,147,483,647, so the cast in `SendGift` cannot overflow for
// either sign.
constexpr double kLargestGift = 1e9;

/// The service, when something can be sent to it.
HeadlessPlayerData& Recipient() {
    auto& service = Hosted<HeadlessPlayerData>();
    if (!Game::GetInstance().HasInternetConnection()) throw CommandError("the device is offline");
    if (service.IsBusy()) throw CommandError("the player has yet to answer what was sent before");
    return service;
}

}  // namespace

std::string TypeName(Driver&, Arguments& arguments) {
    TextTypedEvent event{arguments.Rest("TEXT")};
    // The event goes out by reference, and `taken` comes back set if a listener used the text.
    Hosted<HostEvents>().Dispatch(event);
    if (!event.taken) throw CommandError("the game is not asking for a name");
    return "";
}

std::string SetBoards(Driver&, Arguments& arguments) {
    const bool works = arguments.Either("work", "fail");
    arguments.End();
    Hosted<HeadlessLeaderboardMgr>().SetServiceWorks(works);
    return "";
}

std::string RaiseConflict(Driver&, Arguments& arguments) {
    enum class Kind { Cloud, Account, Mergeable, Empty };
    using enum Kind;
    const auto kind =
        arguments.Choose<Kind>({{"cloud", Cloud}, {"account", Account}, {"mergeable", Mergeable}, {"empty", Empty}});
    arguments.End();

    HeadlessPlayerData& service = Recipient();
    if (kind == Cloud) {
        service.RaiseCloudConflict(service.GetOtherDeviceSave());
        return "";
    }
    // Only the cloud conflict, handled above, can be raised without a login.
    if (!online::IsLoggedInFacebook()) throw CommandError("the player is not logged in");
    // `account` and `empty` both count as not mergeable; they differ in that `empty` comes without
    // a save.
    service.RaiseAccountConflict({.isAccountsMergeable = kind == Mergeable},
                                 kind == Empty ? std::nullopt : std::optional(service.GetOtherDeviceSave()));
    return "";
}

std::string SendSave(Driver&, Arguments& arguments) {
    const bool isMandatory = arguments.Either("mandatory", "optional");
    arguments.End();
    HeadlessPlayerData& service = Recipient();
    service.SendSave(service.GetOtherDeviceSave(), isMandatory);
    return "";
}

std::string SendGift(Driver&, Arguments& arguments) {
    using enum CCGiftCurrency;
    const auto currency = arguments.Choose<CCGiftCurrency>({{"soft", Soft}, {"hard", Hard}});
    if (currency == Hard && Build().VERSION_IS_PREMIUM) throw CommandError("this edition has no hard currency");
    // Read before the braces below, where `body` is filled before `quantity`: inside them, TEXT
    // would be read ahead of AMOUNT. The cast drops a fraction, so 2.9 becomes 2.
    const auto quantity = static_cast<int>(arguments.Number("AMOUNT", -kLargestGift, kLargestGift));
    Recipient().SendGift({.currency = currency, .body = std::string(arguments.Rest("TEXT")), .quantity = quantity});
    return "";
}

std::string SendMessage(Driver&, Arguments& arguments) {
    using enum CCGiftCurrency;
    // A message travels as a gift whose currency field names the action, with the quantity left at
    // its default.
    const auto action =
        arguments.Choose<CCGiftCurrency>({{"plain", None}, {"reset-age", ResetAge}, {"reset-profile", ResetProfile}});
    Recipient().SendGift({.currency = action, .body = std::string(arguments.Rest("TEXT"))});
    return "";
}

}  // namespace quartermile
