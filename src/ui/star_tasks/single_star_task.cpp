/*
 * Draws the two-sided card of one star-task slot and handles its buttons. Update fetches the
 * slot's current task, stores its availability and difficulty, and fills both sides from them.
 * While the task can be raced, the face carries the objectives and the back the requirements;
 * otherwise they change places, and the face adds a clue about what is missing. The buttons turn
 * the card, start the race, equip the needed items or lead to the garage.
 */
#include "ui/star_tasks/single_star_task.h"

#include <array>
#include <string>

#include "host/engine/assertion.h"
#include "host/engine/log.h"
#include "host/services/build_constants.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"
#include "ui/star_tasks/objectives_widget.h"
#include "ui/star_tasks/star_task_race.h"

namespace quartermile {
namespace {

using Released = ButtonBoxReleasedEvent;

/// Both in the order of `TrackDifficulty`.
constexpr std::array kFreemiumRaceButtons{"race_btn", "race_orange_btn", "race_red_btn"};
// The two arrays need the same length: the conditional expressions and the loop over both further
// down rely on their having one type.
constexpr std::array kPremiumRaceButtons{"race_btn_pre", "race_orange_btn_pre", "race_red_btn_pre"};

struct RequirementRow {
    const char* id;
    const char* spacerAbove;
};
// The first row has no spacer because it is never removed: the list is filled only when there is
// at least one requirement.
constexpr std::array<RequirementRow, 3> kRequirementRows{{{"req_1", nullptr}, {"req_2", "fsc"}, {"req_3", "fsc002"}}};

/// Shows or hides a part, and answers with it when it is shown.
WidgetPtr ShowIf(bool shown, const Widget& parent, std::string_view id) {
    const WidgetPtr part = parent.Require(id);
    part->SetVisible(shown);
    return shown ? part : nullptr;
}

void FillTopWidget(const Widget& top, StarTaskSlot slot, const progress::StarTasks& progress) {
    top.Require<TextLabel>("current_track")->SetText(std::to_string(progress.GetCompletedTasksCount(slot)));
    top.Require<TextLabel>("total_tracks")->SetText(std::to_string(progress.GetTotalTasksCount(slot)));
}

// There are three looks. An unmet requirement is red in background and check, a satisfied one is
// green in both, and any other result has the green background with no check mark.
void FillSingleRequirementWidget(const Widget& row, const StarTaskRequirement& requirement) {
    using enum StarTaskRequirementSatisfaction;
    row.Require<Picture>("item_pic")->SetSprite(requirement.GetSprite());
    row.Require<TextLabel>("TextArea")->SetText(requirement.GetText());

    const StarTaskRequirementSatisfaction satisfaction = requirement.CheckSatisfaction();
    const WidgetPtr background = row.Require("bg");
    background->RequireChild("green")->SetVisible(satisfaction != NotSatisfied);
    background->RequireChild("red")->SetVisible(satisfaction == NotSatisfied);
    const WidgetPtr check = row.Require("check");
    check->RequireChild("green")->SetVisible(satisfaction == Satisfied);
    check->RequireChild("red")->SetVisible(satisfaction == NotSatisfied);
}

void FillRequirementsWidget(const Widget& container, const StarTaskRequirements& requirements) {
    // Further requirements would be dropped silently by the loop below, which walks the rows and
    // not the requirements.
    Assert(requirements.size() <= kRequirementRows.size(), "a star task has more requirements than its card has rows");
    container.Require("no_req")->SetVisible(requirements.empty());
    const WidgetPtr list = ShowIf(!requirements.empty(), container, "list");
    if (!list) return;

    for (std::size_t index = 0; const RequirementRow& row : kRequirementRows) {
        if (index < requirements.size()) {
            // The index advances only when a row is filled. With two requirements it stops at 2,
            // so "req_3" goes to the other branch and is removed together with "fsc002".
            FillSingleRequirementWidget(*list->Require(row.id), *requirements[index++]);
        } else if (const WidgetPtr spare = list->Find(row.id)) {
            // The row is looked up with Find because an earlier Update may have removed it
            // already, and then its spacer is gone as well.
            spare->RemoveFromParent();
            list->Require(row.spacerAbove)->RemoveFromParent();
        }
    }
}

// Shows one of the two parts and fills only that one. InitFace and InitBack pass opposite flags,
// so each part appears on one side of the card.
void FillCenter(const Widget& side, const StarTask& task, bool showsObjectives) {
    const WidgetPtr center = side.Require("center");
    if (const WidgetPtr part = ShowIf(showsObjectives, *center, "objectives")) {
        FillObjectivesWidget(*part, task.GetObjectives());
    }
    if (const WidgetPtr part = ShowIf(!showsObjectives, *center, "requirements")) {
        FillRequirementsWidget(*part, task.GetRequirements());
    }
}

void FillClueWidget(const Widget& clue, bool needsEquipment) {
    clue.Require("orange")->SetVisible(needsEquipment);
    clue.Require("red")->SetVisible(!needsEquipment);
    clue.Require<TextLabel>("clue_text")->SetText(needsEquipment ? "$STR_STAR_EQUIP_NEEDED" : "$STR_STAR_LACK_ITEMS");
}

void ShowRaceButton(const Widget& bottom, TrackDifficulty difficulty) {
    const bool isFreemium = Build().VERSION_IS_FREEMIUM;
    // Fuel counts in the freemium edition only; elsewhere the bike is not even looked up.
    const bool isTankEmpty = isFreemium && Profile().GetBike(Session().playerBikeId).currentFuelPoints == 0;

    // `look` picks the button and not the race. An empty tank borrows the red button whatever the
    // difficulty, and the freemium edition shows a medium race with the easy button. So a medium
    // race gives "race_btn" with fuel and "race_red_btn" without it, while the premium edition
    // gives "race_orange_btn_pre".
    TrackDifficulty look = isTankEmpty ? TrackDifficulty::Hard : difficulty;
    if (isFreemium && look == TrackDifficulty::Medium) look = TrackDifficulty::Easy;
    const auto& buttons = isFreemium ? kFreemiumRaceButtons : kPremiumRaceButtons;
    const WidgetPtr button = bottom.Require(buttons[static_cast<std::size_t>(look)]);
    // Only ever shows a button, and counts on InitFaceBottom to have hidden them all before.
    button->SetVisible(true);

    if (look == TrackDifficulty::Hard) {
        // The red button has two meanings, so its label is set each time: a plain race when the
        // tank is empty, a risky one when the race is hard.
        button->Require<TextLabel>("Label")->SetText(isTankEmpty ? "$STR_STAR_RACE" : "$STR_STAR_RISK_IT");
    }
    if (isTankEmpty) {
        const auto clue = bottom.Require<TextLabel>("button_clue_text");
        clue->SetText("$STR_STAR_REFUEL_NEEDED");
        clue->SetVisible(true);
    }
}

}  // namespace

// The two sides are looked up by initializers in the class that read container_, so container_ has
// to stay declared before them.
SingleStarTaskLayout::SingleStarTaskLayout(WidgetPtr container, StarTaskSlot slot, progress::StarTasks progress,
                                           std::function<void()> onEquipped)
    : container_(std::move(container)),
      slot_(slot),
      progress_(std::move(progress)),
      onEquipped_(std::move(onEquipped)) {
    WriteLog("Initializing star task layout for slot: %d", slot_);
    Update();
    // Hidden here and not in Update, so that a later Update does not turn the card back to its
    // face.
    backSide_->SetVisible(false);
}

void SingleStarTaskLayout::Update() {
    task_ = progress_.GetActualTask(slot_);
    // Directly under the card, as a button may have a state of this name.
    const WidgetPtr completedState = container_->RequireChild("disabled");
    completedState->SetVisible(!task_);
    if (!task_) {
        faceSide_->SetVisible(false);
        // With no task left, only the counters are filled, and the fields that describe a task
        // keep their old values.
        FillTopWidget(*completedState->Require("top"), slot_, progress_);
        return;
    }
    // Both values must be in place before the sides are filled, since IsAvailable and the rank
    // widget read them.
    availability_ = task_->CheckAvailability();
    difficulty_ = GetTrackDifficulty(task_->rank);
    InitFace();
    InitBack();
}

void SingleStarTaskLayout::InitTop(const Widget& side) {
    // Each side has its own button for turning the card, and both lead to the same handler.
    const WidgetPtr button = side.Require("top")->Require("card_info");
    listeners_.Add<Released, &SingleStarTaskLayout::OnRotationButtonReleased>(*button, this);
}

void SingleStarTaskLayout::InitFace() {
    InitTop(*faceSide_);
    FillTopWidget(*faceSide_->Require("top"), slot_, progress_);
    FillCenter(*faceSide_, *task_, IsAvailable());

    const WidgetPtr info = faceSide_->Require("info");
    // The rank and the clue share this area. While the task cannot be raced the rank moves to the
    // back, where InitBack fills it.
    if (const WidgetPtr rank = ShowIf(IsAvailable(), *info, "rank")) FillRankWidget(*rank);
    if (const WidgetPtr clue = ShowIf(!IsAvailable(), *info, "clue")) {
        FillClueWidget(*clue, availability_ == StarTaskAvailability::NeedsEquipment);
    }
    InitFaceBottom(*faceSide_->Require("bottom"));
}

void SingleStarTaskLayout::InitFaceBottom(const Widget& bottom) {
    bottom.Require("button_clue_text")->SetVisible(false);
    // The buttons of both editions are hidden first, which also clears what an earlier fill left
    // on show. At most one of the race, equip and garage buttons is shown afterwards.
    for (const auto& buttons : {kFreemiumRaceButtons, kPremiumRaceButtons}) {
        for (const char* id : buttons) bottom.Require(id)->SetVisible(false);
    }
    for (const char* id : Build().VERSION_IS_FREEMIUM ? kFreemiumRaceButtons : kPremiumRaceButtons) {
        // All three buttons of this edition are wired, though at most one is visible, so the
        // handler need not know which look was chosen.
        listeners_.Add<Released, &SingleStarTaskLayout::OnAnyRaceButtonReleased>(*bottom.Require(id), this);
    }
    if (IsAvailable()) ShowRaceButton(bottom, difficulty_);

    const WidgetPtr equipButton = bottom.Require("equip_btn");
    equipButton->SetVisible(availability_ == StarTaskAvailability::NeedsEquipment);
    listeners_.Add<Released, &SingleStarTaskLayout::OnEquipButtonReleased>(*equipButton, this);

    const WidgetPtr garageButton = bottom.Require("garage_btn");
    garageButton->SetVisible(availability_ == StarTaskAvailability::NotAvailable);
    listeners_.Add<Released, &SingleStarTaskLayout::OnGarageButtonReleased>(*garageButton, this);
}

void SingleStarTaskLayout::InitBack() {
    InitTop(*backSide_);
    FillCenter(*backSide_, *task_, !IsAvailable());

    const WidgetPtr info = backSide_->Require("info");
    // The clue belongs to the face alone.
    info->Require("clue")->SetVisible(false);
    if (const WidgetPtr rank = ShowIf(!IsAvailable(), *info, "rank")) FillRankWidget(*rank);
}

void SingleStarTaskLayout::FillRankWidget(const Widget& rank) const {
    const bool isHalfMile = task_->track.length == TrackLength::HalfMile;
    rank.Require<TextLabel>("race_lenght")->SetText(isHalfMile ? "$STR_CAREER_HALF_MILE" : "$STR_CAREER_QUARTER_MILE");
    rank.Require<TextLabel>("required_rank")->SetText(std::to_string(task_->rank));
    // The comparison with the player's bike is filled in only for a task that can be raced;
    // otherwise the length and the required rank are all that is written.
    if (!IsAvailable()) return;

    const bool isHard = difficulty_ == TrackDifficulty::Hard;
    rank.Require("easy")->SetVisible(difficulty_ == TrackDifficulty::Easy);
    rank.Require("medium")->SetVisible(difficulty_ == TrackDifficulty::Medium);
    rank.Require("hard")->SetVisible(isHard);

    const auto plainRank = rank.Require<TextLabel>("current_rank");
    const auto redRank = rank.Require<TextLabel>("current_rank_red");
    // Two labels share the place of the player's rating, and a hard race uses the red one.
    plainRank->SetVisible(!isHard);
    redRank->SetVisible(isHard);
    (isHard ? redRank : plainRank)->SetText(std::to_string(Session().playerBikeRating.rating));
}

void SingleStarTaskLayout::OnRotationButtonReleased() {
    // Flips each side by itself, so it works as a turn only while exactly one of them is visible.
    // The constructor sets that up by hiding the back.
    for (const WidgetPtr& side : {faceSide_, backSide_}) side->SetVisible(!side->IsVisible());
}

// Passes the task's real difficulty, not the look that ShowRaceButton chose.
void SingleStarTaskLayout::OnAnyRaceButtonReleased() { StartStarTaskRace(task_, progress_, difficulty_); }

void SingleStarTaskLayout::OnEquipButtonReleased() {
    task_->Equip();
    TopBar::GetInstance().UpdateBikeInfo();
    // Comes last, so the owner's code runs with the equipment and the top bar already changed.
    // This card does not refill itself here. The callback must not be empty, as calling an empty
    // std::function throws.
    onEquipped_();
}

void SingleStarTaskLayout::OnGarageButtonReleased() { GameLogic::EmitTrigger("to_GS_Garage"); }

}  // namespace quartermile
