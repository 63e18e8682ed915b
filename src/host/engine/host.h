#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "host/engine/instance_store.h"

namespace quartermile {

class Widget;

/// A widget that code found: by a search for `id` that started at `from`, or, with no `from`, as a cast of a widget
/// that the code already held.
struct WidgetLookUp {
    const Widget& found;
    const std::type_info& kind;
    const Widget* from = nullptr;
    std::string_view id;
    /// Among the direct children of `from` only.
    bool isChild = false;
    /// The code stops when there is none, where `Find` goes on without it.
    bool isRequired = false;
};

/// Owns the engine's facilities and the native services of the running game. At most one exists at a time.
class Host {
public:
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    static bool IsRunning();
    static Host& Current();

    /// Builds a service. It is found under its own type and, if it implements a `Service`, under that one too.
    template <class T, class... Args>
    T& Install(Args&&... args) {
        const std::shared_ptr<T> service(new T(std::forward<Args>(args)...));
        if constexpr (requires { typename T::Interface; }) {
            using Interface = typename T::Interface;
            if (!std::is_same_v<T, Interface>) services_.Add(kTypeId<Interface>, std::shared_ptr<Interface>(service));
        }
        services_.Add(kTypeId<T>, service);
        return *service;
    }

    template <class T>
    T& Get() const {
        return *static_cast<T*>(Require(kTypeId<T>, typeid(T)));
    }

    template <class T>
    T* Find() const {
        return static_cast<T*>(services_.Find(kTypeId<T>));
    }

    /// Keeps `object` alive until the frame ends, so that nothing is destroyed inside its own handler.
    void ReleaseAtFrameEnd(std::shared_ptr<void> object);
    void EndFrame();

    /// Told of a failed assertion, or of content that fails the code, just before the process stops.
    std::function<void(const std::string& message)> onAssertionFailed;
    /// Told of every look-up that finds a widget built from a layout file.
    std::function<void(const WidgetLookUp& lookUp)> onWidgetLookUp;

private:
    void* Require(TypeId type, const std::type_info& info) const;

    InstanceStore services_;
    std::vector<std::shared_ptr<void>> released_;
};

/// Base of everything that the running host has exactly one of.
template <class T>
class Service {
public:
    using Interface = T;

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& GetInstance() { return Host::Current().Get<T>(); }

protected:
    Service() = default;
    virtual ~Service() = default;
};

/// The running host's object of type `T`: how one part of a host reaches another beyond its interface.
template <class T>
T& Hosted() {
    return Host::Current().Get<T>();
}

}  // namespace quartermile
