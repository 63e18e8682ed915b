#pragma once

#include "headless/saves/save_manager.h"
#include "host/services/tutorial_manager.h"

namespace quartermile {

class HeadlessTutorialManager final : public TutorialManager, private SaveSection {
public:
    HeadlessTutorialManager();

    void SaveProgress() override;

    /// Marks every tutorial as passed.
    void SkipAll();

private:
    void Reset() override;
    void Load(const DataReader& data) override;
    Json Save() const override;
};

}  // namespace quartermile
