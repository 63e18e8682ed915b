/*
 * Filters bikes by class through a sliding list, with one variant for each edition. The base class
 * owns the selection, the slide and the five marks, which it takes out of the widget tree at
 * construction; a variant decides where the marks go and which buttons listen. A press on the
 * chosen mark toggles the list. A press on another class stores it, lets the variant redraw, and
 * then tells the owner.
 */
#include "ui/garage/bike_class_widget.h"

#include "host/engine/format.h"
#include "host/services/build_constants.h"
#include "ui/dropdown_animation.h"

namespace quartermile {
namespace {

/// How the ids of the buttons name each `BikeClassWidget::Category`.
constexpr std::array kClassNames{"all", "a", "b", "c", "d"};

constexpr float kOpenFactor = 0;
constexpr float kClosedFactor = -1;
constexpr float kSlideSeconds = 0.15f;

/// Lists all five classes, shows the chosen one by a copy of its mark, and closes after a pick.
class PremiumClassWidget final : public BikeClassWidget {
public:
    PremiumClassWidget(WidgetPtr filter, std::function<void()> onChanged)
        : BikeClassWidget(std::move(filter), std::move(onChanged)), arrow_(root->Require("arrow")) {
        for (std::size_t index = 0; index < kCount; ++index) {
            ListenToOption(*otherClasses_->Require(Format("class_%s_btn", kClassNames[index])),
                           static_cast<Category>(index));
        }
        ShowChosen(Category::All);
        OnOptionsToggled(false);
    }

private:
    void PickClass(Category category) override {
        ShowChosen(category);
        ShowOptions(false);
    }

    void OnOptionsToggled(bool shown) override {
        arrow_->RequireChild("down")->SetVisible(!shown);
        arrow_->RequireChild("up")->SetVisible(shown);
    }

    void ShowChosen(Category category) {
        // On the first call there is no earlier copy, so nothing is removed. Later the old copy
        // loses its listener before it goes, leaving one button that toggles the list.
        if (const WidgetPtr previous = chosenClass_->Find("selected_cat_btn")) {
            listeners_.RemoveFrom(*previous);
            previous->RemoveFromParent();
        }
        // A copy is shown so that the mark in the base class keeps its own id and can be cloned
        // again.
        const WidgetPtr button = GetMark(category)->Clone();
        button->SetId("selected_cat_btn");
        chosenClass_->AddChild(button);
        ListenToChosen(*button);
    }

    WidgetPtr arrow_;
};

/// Moves the marks themselves: the chosen one to the top, and the other four into the list, which stays open.
class FreemiumClassWidget final : public BikeClassWidget {
public:
    FreemiumClassWidget(WidgetPtr filter, std::function<void()> onChanged)
        : BikeClassWidget(std::move(filter), std::move(onChanged)) {
        RefreshLayout(Category::All);
    }

private:
    void PickClass(Category category) override { RefreshLayout(category); }

    void RefreshLayout(Category chosen) {
        // Every mark may change its role here, between toggling the list and picking a class, so
        // all listeners are dropped and added afresh.
        listeners_.Clear();
        StabilizeMark(*chosenClass_, chosen);
        ListenToChosen(*GetMark(chosen));

        int slot = 0;
        for (std::size_t index = 0; index < kCount; ++index) {
            const auto category = static_cast<Category>(index);
            if (category == chosen) continue;
            // Slots are numbered from 1 without a gap for the chosen class. With B chosen, slots 1
            // to 4 get All, A, C and D.
            StabilizeMark(*otherClasses_->Require(std::to_string(++slot)), category);
            ListenToOption(*GetMark(category), category);
        }
    }

    void StabilizeMark(Widget& slot, Category category) const {
        // Takes out the mark that was here before. The base class still holds it, so it can be
        // added to another slot.
        slot.RemoveAllChildren();
        slot.AddChild(GetMark(category));
    }
};

}  // namespace

std::unique_ptr<BikeClassWidget> BikeClassWidget::Create(WidgetPtr root, std::function<void()> onChanged) {
    if (Build().VERSION_IS_PREMIUM) return std::make_unique<PremiumClassWidget>(std::move(root), std::move(onChanged));
    return std::make_unique<FreemiumClassWidget>(std::move(root), std::move(onChanged));
}

BikeClassWidget::BikeClassWidget(WidgetPtr filter, std::function<void()> onChanged)
    : root(std::move(filter)),
      chosenClass_(root->Require("chosen_class")),
      otherClasses_(root->Require("other_classes")),
      slideBox_(otherClasses_->Require<TransformBox>("tc_classes")),
      onChanged_(std::move(onChanged)) {
    // The marks must be collected before the container is emptied below, since they are found
    // inside it.
    for (std::size_t index = 0; index < kCount; ++index) {
        marks_[index] = chosenClass_->Require(Format("chosen_class_%s_btn", kClassNames[index]));
    }
    chosenClass_->RemoveAllChildren();
    slideBox_->SetFactor({0, kClosedFactor});
    slideBox_->SetVisible(false);
}

bool BikeClassWidget::Passes(BikeClass bikeClass) const {
    // The filter's values are one higher than those of BikeClass, because All takes 0. Class B is
    // 1 there and 2 here, so 1 + 1 matches.
    return selectedCategory_ == Category::All || static_cast<int>(selectedCategory_) == static_cast<int>(bikeClass) + 1;
}

void BikeClassWidget::Unsubscribe() {
    listeners_.Clear();
    tasks_.AbortAll();
}

void BikeClassWidget::ShowOptions(bool show) {
    optionsShown_ = show;
    OnOptionsToggled(show);

    // An offset changes only the looks, so the list is also hidden while it is out of sight, to take no touches.
    slideBox_->SetVisible(true);
    // Ends a slide that is still running, so a quick second press turns the list around from where
    // it is. The aborted task doesn't call its callback and so can't hide the list.
    tasks_.AbortAll();
    tasks_
        .Start<DropdownAnimationTask>(slideBox_, show ? kOpenFactor : kClosedFactor, kSlideSeconds,
                                      [this] { slideBox_->SetVisible(optionsShown_); })
        ->MarkAsTransformContainer();
}

void BikeClassWidget::ListenToOption(Widget& button, Category category) {
    listeners_.Add<ButtonBoxReleasedEvent>(button, [this, category] { OnOptionsItemPressed(category); });
}

void BikeClassWidget::ListenToChosen(Widget& button) {
    listeners_.Add<ButtonBoxReleasedEvent, &BikeClassWidget::OnSelectedCategoryPressed>(button, this);
}

// Picking the class already chosen does nothing, not even close the list. Otherwise the selection
// is stored before onChanged_ runs, because the owner calls Passes from there.
void BikeClassWidget::OnOptionsItemPressed(Category category) {
    if (category == selectedCategory_) return;
    selectedCategory_ = category;
    PickClass(category);
    onChanged_();
}

}  // namespace quartermile
