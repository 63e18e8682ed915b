/*
 * Turns a star task's objectives into numbered lines and writes them into a card's two labels.
 * Other screens can use the list by itself, with each line's link to its objective.
 */
#include "ui/star_tasks/objectives_widget.h"

#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/engine/widgets/displays.h"

namespace quartermile {

std::vector<ObjectiveLine> ListObjectiveLines(const StarTaskObjectives& objectives) {
    std::vector<ObjectiveLine> lines;
    // The number comes from the lines kept so far, so an objective without a text uses none up and
    // the win line becomes "1)" instead of "2)".
    const auto add = [&lines](const std::string& text, const StarTaskObjective* objective) {
        if (!text.empty()) lines.push_back({Format("%d) %s", lines.size() + 1, text), objective});
    };
    // The lines hold bare pointers to the objectives and must not outlive them.
    for (const auto& objective : objectives) add(objective->GetObjectiveText(), objective.get());
    add(Localize("STR_STAR_REQ_WIN_RACE"), nullptr);
    // The callers index one or two lines and have no place for a third.
    Assert(lines.size() == 1 || lines.size() == 2, "a star task is shown in one or two lines");
    return lines;
}

void FillObjectivesWidget(const Widget& container, const StarTaskObjectives& objectives) {
    const std::vector<ObjectiveLine> lines = ListObjectiveLines(objectives);
    container.Require<TextLabel>("task_1")->SetText(lines[0].text);

    const auto second = container.Require<TextLabel>("task_2");
    second->SetVisible(lines.size() == 2);
    if (lines.size() == 2) second->SetText(lines[1].text);
}

}  // namespace quartermile
