#include "host/engine/host.h"

#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/type_name.h"

namespace quartermile {
namespace {

Host* runningHost = nullptr;

}  // namespace

Host::Host() {
    Assert(runningHost == nullptr, "a host is already running");
    runningHost = this;
}

Host::~Host() {
    EndFrame();
    services_.Clear();
    EndFrame();
    runningHost = nullptr;
}

bool Host::IsRunning() { return runningHost != nullptr; }

Host& Host::Current() {
    Assert(runningHost != nullptr, "no host is running");
    return *runningHost;
}

void Host::ReleaseAtFrameEnd(std::shared_ptr<void> object) { released_.push_back(std::move(object)); }

void Host::EndFrame() {
    while (!released_.empty()) {
        // Taken out first: its destructor may release further objects.
        const std::shared_ptr<void> last = std::move(released_.back());
        released_.pop_back();
    }
}

void* Host::Require(TypeId type, const std::type_info& info) const {
    void* service = services_.Find(type);
    if (!service) AssertionFailed(Format("the host has no service %s", TypeName(info)));
    return service;
}

}  // namespace quartermile
