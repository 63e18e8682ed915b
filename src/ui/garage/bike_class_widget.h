#pragma once

#include <array>
#include <functional>
#include <memory>

#include "host/engine/tasks.h"
#include "host/engine/widgets.h"
#include "host/services/game_data.h"

namespace quartermile {

/// The drop-down list that filters the garage's bikes by class. Each edition has its own variant.
class BikeClassWidget : public EventReceiver {
public:
    enum class Category { All, A, B, C, D, Count };

    /// It starts closed, at `All`. `onChanged` is called after another class was picked.
    static std::unique_ptr<BikeClassWidget> Create(WidgetPtr root, std::function<void()> onChanged);
    virtual ~BikeClassWidget() = default;

    bool Passes(BikeClass bikeClass) const;
    /// Also ends a running slide.
    void Unsubscribe();

    const WidgetPtr root;

protected:
    static constexpr std::size_t kCount = static_cast<std::size_t>(Category::Count);

    /// Leaves the container of the chosen class empty.
    BikeClassWidget(WidgetPtr filter, std::function<void()> onChanged);

    /// Shows a class other than the one before as the chosen one.
    virtual void PickClass(Category category) = 0;
    virtual void OnOptionsToggled(bool /*shown*/) {}

    void ShowOptions(bool show);
    void ListenToOption(Widget& button, Category category);
    void ListenToChosen(Widget& button);
    const WidgetPtr& GetMark(Category category) const { return marks_[static_cast<std::size_t>(category)]; }

    const WidgetPtr chosenClass_;
    const WidgetPtr otherClasses_;

private:
    void OnSelectedCategoryPressed() { ShowOptions(!optionsShown_); }
    void OnOptionsItemPressed(Category category);

    const std::shared_ptr<TransformBox> slideBox_;
    const std::function<void()> onChanged_;
    std::array<WidgetPtr, kCount> marks_;
    Category selectedCategory_ = Category::All;
    bool optionsShown_ = false;
    TaskGroup tasks_;
};

}  // namespace quartermile
