/*
 * Checks how a player's local progress meets what arrives from outside: conflicting saves, sent
 * saves, gifts and messages. StartPlaying gives the player a login, coins and an achievement
 * value, which serve as marks of the local state. Tests inject an event with an outside command or
 * through HeadlessPlayerData, answer the popup, and compare the whole profile with the local or
 * the online one. Some restart the game afterwards to see that the outcome was also stored.
 * Everything runs in both editions.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "headless/online/headless_player_data.h"
#include "headless/profile/headless_profile_manager.h"
#include "headless/saves/save_file.h"
#include "host/engine/localizer.h"
#include "host/services/achievement_manager.h"
#include "host/services/coppa_manager.h"
#include "host/services/game_session.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

using testing::HasSubstr;

/// Without what goes on by itself or follows the device's login.
Json Essence(Json profile) {
    // Play time keeps counting, so two snapshots of an otherwise unchanged profile would differ.
    profile["statistics"].erase("playTime");
    profile["names"].erase("social");
    profile.erase("account");
    return profile;
}

// The profile as it is now, reduced to what can be compared.
Json PlayedProfile() { return Essence(HostedProfile().Save()); }

// The other device's profile is loaded and saved again, which gives it the same form as
// PlayedProfile; comparing the raw JSON could fail on form alone.
Json OnlineProfile() {
    return Essence(HeadlessProfile(Hosted<HeadlessPlayerData>().GetOtherDeviceSave()["profile"]).Save());
}

class OnlineSavesTest : public EditionTest {
protected:
    /// A player who is logged in and has some progress, in the profile screen.
    void StartPlaying() {
        Start();
        Play("tap user_btn; tap fb_login_btn; outside login Ada Ash");
        Profile().AddSoftCurrency(777);
        AchievementManager::GetInstance().GetAchievements().at(1)->SetCurrentValue(1);
    }

    // StartPlaying sets this value to 1. Achievements are kept outside the profile JSON, so this
    // tells whether they went along with the chosen save.
    static bool HasLocalAchievement() {
        return AchievementManager::GetInstance().GetAchievements().at(1)->GetCurrentValue() == 1;
    }

    int CountBackNotices() {
        return static_cast<int>(std::ranges::count(driver_->GetWorld().notices, Localize("STR_CANNOT_GO_BACK")));
    }
};
IN_BOTH_EDITIONS(OnlineSavesTest);

TEST_P(OnlineSavesTest, EveryAnswerEndsWithExactlyTheChosenProfile) {
    const std::string download = "; tap start_download_btn";
    // Each way is a full script of answers. Ways without the pack get a download step, or a
    // refusal of it by close_btn, after which the player can still choose the local profile.
    const struct {
        std::string commands;
        bool endsWithOnlineProfile;
        bool hasPack = true;
    } ways[] = {
        {"outside conflict cloud; tap prof_local_btn; tap continue_btn", false},
        {"outside conflict cloud; tap prof_remote_btn; tap continue_btn", true},
        {"outside conflict cloud; tap prof_remote_btn; tap cancel_btn; tap prof_local_btn; tap continue_btn", false},
        {"outside conflict account; tap prof_local_btn; tap continue_btn", false},
        {"outside conflict account; tap prof_remote_btn; tap continue_btn", true},
        {"outside conflict mergeable; tap prof_merge_btn; tap continue_btn", false},
        {"outside conflict cloud; tap prof_remote_btn; tap continue_btn" + download, true, false},
        {"outside conflict account; tap prof_remote_btn; tap continue_btn" + download, true, false},
        {"outside conflict cloud; tap prof_remote_btn; tap continue_btn; tap close_btn; tap prof_local_btn; "
         "tap continue_btn; tap achievements_page_btn; tap download_btn" +
             download,
         false, false},
        {"outside save mandatory; tap ok_btn", true},
        {"outside save mandatory; restart", true},
        {"outside save mandatory; tap ok_btn" + download, true, false},
        {"outside save optional; tap no_btn", false},
        {"outside save optional; back", false},
        {"outside save optional; tap yes_btn; tap yes_btn", true},
        {"outside save optional; tap yes_btn; tap no_btn; tap no_btn", false},
        {"outside save optional; tap yes_btn; tap yes_btn" + download, true, false},
        {"outside save optional; tap yes_btn; tap yes_btn; tap close_btn; tap no_btn", false, false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.commands);
        // Set before the game starts, as the options are read for the new game.
        options_.constants.dlcPreinstalled = way.hasPack;
        StartPlaying();
        // Both snapshots are taken before the answers, because choosing the online save replaces
        // the local state.
        const Json local = PlayedProfile();
        const Json chosen = way.endsWithOnlineProfile ? OnlineProfile() : local;

        Play(way.commands + "; wait 2");
        EXPECT_EQ(State(), way.endsWithOnlineProfile ? "Lobby" : "Profile");
        EXPECT_FALSE(Hosted<HeadlessPlayerData>().IsBusy());
        EXPECT_EQ(PlayedProfile(), chosen);

        // The restart loads what was stored, so a choice that was applied in memory alone would
        // fail here.
        Play("restart");
        EXPECT_EQ(PlayedProfile(), chosen);
        EXPECT_EQ(HasLocalAchievement(), !way.endsWithOnlineProfile);
        const std::optional<std::string> replaced = driver_->GetWorld().storage->Read(kReplacedSaveName);
        // A replaced save exists exactly when the online profile won, and it must hold the local
        // profile that was given up. Keeping the local profile leaves no such file.
        ASSERT_EQ(replaced.has_value(), way.endsWithOnlineProfile);
        if (!replaced) continue;
        EXPECT_EQ(Essence(DecodeSave(*replaced, "replaced")["profile"].GetJson()), local);
    }
}

TEST_P(OnlineSavesTest, TheConflictOffersWhatFitsItsKindAndCannotBeLeftUnanswered) {
    StartPlaying();
    Play("outside conflict cloud");
    EXPECT_EQ(Get("choices")->GetChildCount(), 3);
    EXPECT_EQ(Text("prof_remote_btn"), Localize("STR_SAVE_CONFLICT_USE_REMOTE"));
    EXPECT_EQ(Text("local_profile/user_name"), "Ada Ash");
    EXPECT_EQ(Text("remote_profile/user_name"), OnlineProfile()["names"]["nick"].get<std::string>());
    EXPECT_EQ(IsShown("remote_profile/hard_c"), IsFreemium());

    Play("tap prof_remote_btn");
    EXPECT_EQ(Text("mess_1"), Localize("STR_USE_REMOTE_WARNING"));
    EXPECT_THAT(Refusal("tap prof_local_btn"), HasSubstr("covered"));
    // The first back closes the warning without a notice. The second reaches the conflict itself,
    // which stays open and tells the player that it cannot be left.
    driver_->Back();
    EXPECT_EQ(CountBackNotices(), 0);
    driver_->Back();
    EXPECT_EQ(CountBackNotices(), 1);
    EXPECT_EQ(State(), "ProfileConflict");

    Play("tap prof_local_btn; tap continue_btn");
    // Merging needs both a game account conflict and the flag set to true; changing either one
    // disables the button.
    for (const auto& [info, offersMerge] :
         {std::pair{AccountConflictInfo{AccountConflictType::GameAccount, true}, true},
          {{AccountConflictType::GameAccount, false}, false},
          {{AccountConflictType::Credential, true}, false}}) {
        Hosted<HeadlessPlayerData>().RaiseAccountConflict(info, std::nullopt);
        Play("until ProfileConflictPopUp");
        EXPECT_EQ(CanTap("prof_merge_btn"), offersMerge);
        EXPECT_EQ(Text("prof_remote_btn"), Localize("STR_FB_CONFLICT_HEAD1"));
        Play("tap prof_local_btn; tap continue_btn");
    }
}

TEST_P(OnlineSavesTest, AnAccountWithoutASaveStartsAfreshWithoutADownload) {
    options_.constants.dlcPreinstalled = false;
    StartPlaying();
    Play("outside conflict empty");
    // With no save on the account, the remote side shows the name from the login and a balance of
    // zero.
    EXPECT_EQ(Text("remote_profile/user_name"), "Ada Ash");
    EXPECT_EQ(Text("remote_profile/soft_c"), "0");

    Play("tap prof_remote_btn; tap continue_btn; wait 2");
    EXPECT_EQ(State(), "Lobby");
    // Compared with a newly made profile, so the expected start balance follows the game's own
    // default. The name from the login survives.
    EXPECT_EQ(Profile().GetSoftCurrency(), HeadlessProfile().GetSoftCurrency());
    EXPECT_EQ(Profile().GetDisplayName(), "Ada Ash");
}

TEST_P(OnlineSavesTest, WhatIsSentWaitsForAQuietScreenAndADamagedSaveChangesNothing) {
    Start();
    const Json local = PlayedProfile();
    Json save = Hosted<HeadlessPlayerData>().GetOtherDeviceSave().GetJson();
    // One part is spoiled while the rest stays valid; the profile must not be taken over in part.
    save["achievements"] = "damaged";
    Play("tap career_btn");
    Hosted<HeadlessPlayerData>().SendSave({save, "sent"}, true);
    // The save is held back during the career screen but already counts as unanswered, so another
    // outside event is refused. Going back lets its popup appear.
    EXPECT_THAT(Refusal("wait 1; outside gift soft 1 Hello"), HasSubstr("yet to answer"));
    EXPECT_FALSE(driver_->FindLayout("MandatoryCCSavePopUp"));

    driver_->Back();
    driver_->Until("MandatoryCCSavePopUp");
    EXPECT_THAT(driver_->GetWorld().notices, testing::Contains(HasSubstr("sent: achievements")));
    Play("back");
    EXPECT_EQ(State(), "MandatorySave");
    // Back accepts the save, yet the damaged part stops it as a whole and the popup stays.
    EXPECT_EQ(PlayedProfile(), local);
}

TEST_P(OnlineSavesTest, AGiftIsPaidOnceAndItsTextIsShownAsItWasSent) {
    Start();
    const int coins = Profile().GetSoftCurrency();
    Play("outside gift soft 2500 $STR_OK %s; back");
    // The text looks like a string key and a format pattern, and neither is resolved.
    EXPECT_EQ(Text("cc_text"), "$STR_OK %s");
    EXPECT_EQ(Text("cc_gift/header"), Localize("STR_CC_GIFT_CONGRATS"));
    EXPECT_EQ(Text("prize_poz/number"), "2,500");
    EXPECT_FALSE(IsShown("prize_neg"));
    Play("tap ok_btn; wait 1");
    EXPECT_FALSE(Session().processedCCGift);
    EXPECT_EQ(Text("soft_balance"), Localizer::GetInstance().FormatCurrency(coins + 2500));

    Play("outside gift soft -1000000 Sorry");
    EXPECT_EQ(Text("cc_gift/header"), Localize("STR_CC_GIFT_WARNING"));
    // A negative gift takes no more than the balance. With 3,000 coins, a gift of -1,000,000 shows
    // 3,000 and leaves 0, already before ok_btn is tapped.
    EXPECT_EQ(Text("prize_neg/number"), Localizer::GetInstance().FormatCurrency(coins + 2500)) << "all there was";
    EXPECT_FALSE(IsShown("prize_poz"));
    EXPECT_EQ(Profile().GetSoftCurrency(), 0);

    Play("tap ok_btn; wait 1; outside gift soft -5 Again; wait 1");
    // At a balance of 0 a gift of -5 changes nothing, so it is dropped, and the next gift must
    // still get through.
    EXPECT_FALSE(driver_->FindLayout("CCCurrencyGiftNotificationPopUp")) << "no gift of nothing for what took nothing";
    EXPECT_FALSE(Session().processedCCGift);
    Play("outside gift soft 5 Then");
    EXPECT_EQ(Text("prize_poz/number"), "5");
}

TEST_P(OnlineSavesTest, AGiftThatTheBalanceCannotHoldTellsWhatItReallyAdded) {
    Start();
    constexpr int kLargest = std::numeric_limits<int>::max();
    const int coins = Profile().GetSoftCurrency();
    Play("outside gift soft 1000000000 A; tap ok_btn; wait 1; outside gift soft 1000000000 B; tap ok_btn; wait 1");
    Play("outside gift soft 1000000000 C");
    // Two gifts leave 2,000,000,000 plus the starting coins, and the third fills up to
    // 2,147,483,647. From 1,000 starting coins it would show 147,482,647.
    EXPECT_EQ(Text("prize_poz/number"), Localizer::GetInstance().FormatCurrency(kLargest - 2'000'000'000 - coins));
    Play("tap ok_btn; wait 1; outside gift soft 1 D");
    // Unlike a deduction that takes nothing, a gift that no longer fits is still shown, with an
    // amount of 0.
    EXPECT_EQ(Text("prize_poz/number"), "0");
    EXPECT_EQ(Profile().GetSoftCurrency(), kLargest);
}

TEST_P(OnlineSavesTest, AMessageMayResetTheAgeOrTheProfile) {
    StartPlaying();
    Play("outside message plain $STR_OK");
    EXPECT_EQ(Text("notification_text"), "$STR_OK");
    Play("tap ok_btn");
    EXPECT_EQ(State(), "Profile");

    // Sent as a broadcast, the reset currency must not reset anything: the achievement checked
    // below is still there.
    Hosted<HeadlessPlayerData>().SendGift({CCGiftMessageType::Broadcast, CCGiftCurrency::ResetProfile, "To all"});
    Play("wait 1; tap ok_btn; outside message reset-age Again; tap ok_btn; tap no_btn");
    EXPECT_FALSE(CoppaManager::GetInstance().isAllowSocialNetwork);
    EXPECT_TRUE(HasLocalAchievement());

    // The same reset as a message does take effect once confirmed. It passes through a waiting
    // state before the lobby, hence the wait.
    Play("outside message reset-profile Gone; tap ok_btn");
    EXPECT_EQ(State(), "Waiting");
    Play("wait 2");
    EXPECT_EQ(State(), "Lobby");
    EXPECT_EQ(Profile().GetSoftCurrency(), HeadlessProfile().GetSoftCurrency());
    EXPECT_FALSE(HasLocalAchievement());
}

}  // namespace
}  // namespace quartermile
