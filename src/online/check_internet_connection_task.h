#pragma once

#include "host/engine/tasks.h"

namespace quartermile {

/// Polls the connection and tells its owner of every change, until it is ended.
class CheckInternetConnectionTask final : public FrameTask {
public:
    class Owner {
    public:
        virtual void OnInternetConnectionLost() = 0;
        virtual void OnInternetConnectionDiscovered() = 0;

    protected:
        ~Owner() = default;
    };

    /// `pollDelay` is in seconds. The owner starts the task through a `TaskGroup` of its own.
    CheckInternetConnectionTask(Owner& owner, float pollDelay) : owner_(owner), pollDelay_(pollDelay) {}

private:
    void OnStart() override;
    void OnExecute() override;

    Owner& owner_;
    float pollDelay_;
    float sinceLastSample_ = 0;
    bool connected_ = false;
};

}  // namespace quartermile
