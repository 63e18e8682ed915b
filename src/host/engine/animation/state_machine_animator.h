#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/animation/animator_layer.h"

namespace quartermile {

/// A clip of one frame, which code rewrites.
using ProceduralClip = FramePose;

/// A layer that is posed by code. Its animator updates it once it has been started.
class ProceduralLayer {
public:
    virtual ~ProceduralLayer() = default;

    void Start() { isRunning_ = true; }
    void Stop() { isRunning_ = false; }
    virtual void Update() = 0;

protected:
    ProceduralClip clip_;

private:
    friend class StateMachineAnimator;

    bool isRunning_ = false;
};

/// Poses a model from layers. A later layer overrides an earlier one, and a procedural layer every graph.
class StateMachineAnimator {
public:
    StateMachineAnimator() = default;
    StateMachineAnimator(const StateMachineAnimator&) = delete;
    StateMachineAnimator& operator=(const StateMachineAnimator&) = delete;
    virtual ~StateMachineAnimator() = default;

    /// Builds the layers.
    virtual void Init() {}
    /// Puts every graph into its initial state.
    void Start();
    /// Advances the layers by the length of the frame.
    virtual void Update();
    virtual void Stop();

    /// Asking for a layer that was not added fails an assertion.
    AnimatorLayer& GetLayer(std::string_view name) const;
    ProceduralLayer& GetSingleAnimationLayer(std::string_view name) const;

    /// The node's transform as the layers have it now; its rest pose in `model` when none of them poses it.
    Mat4 SampleAnimationNode(const SceneModel& model, std::string_view node) const;

    Blackboard blackboard;

protected:
    AnimatorLayer& CreateLayer(std::string_view name, const ClipEntry& initial);
    void AddSingleAnimationLayer(std::string_view name, std::unique_ptr<ProceduralLayer> layer);
    void Animate(SceneModel& model);

private:
    template <class Layer>
    struct Named {
        std::string name;
        std::unique_ptr<Layer> layer;
    };

    std::vector<Named<AnimatorLayer>> graphs_;
    std::vector<Named<ProceduralLayer>> procedurals_;
};

}  // namespace quartermile
