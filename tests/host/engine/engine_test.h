#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "host/engine/census.h"
#include "host/engine/engine.h"
#include "host/engine/widget_loader.h"

namespace quartermile {

/// A host with the engine alone: no services, no logic, no content.
class EngineTest : public testing::Test {
protected:
    EngineTest() { InstallEngine(host_, {}); }

    static int Count(Census::Kind kind) { return Census::GetInstance().Count(kind); }

    WidgetPtr Build(std::string_view xml) {
        const std::string path = "test/" + std::to_string(++resourceCount_);
        WidgetLoader::GetInstance().ReadText(path, xml);
        return WidgetLoader::GetInstance().LoadTopWidget(path);
    }

    /// A handler that notes `mark` in the trace.
    auto Note(std::string mark) {
        return [this, mark] { trace_ += mark; };
    }
    std::string TakeTrace() { return std::exchange(trace_, {}); }

    std::string trace_;
    Host host_;

private:
    int resourceCount_ = 0;
};

}  // namespace quartermile
