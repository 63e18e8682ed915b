/*
 * Runs two lists of named layers, graphs and procedural ones, whose order alone settles which pose
 * wins. `Update` moves the layers on but poses no model; that is left to `Animate`, which writes
 * layer over layer. `SampleAnimationNode` finds the same winner for one node and leaves the model
 * as it was.
 */
#include "host/engine/animation/state_machine_animator.h"

#include "host/engine/assertion.h"
#include "host/engine/frame_clock.h"

namespace quartermile {
namespace {

// The first match wins, so the later of two layers with one name still runs but cannot be fetched.
auto& RequireLayer(const auto& layers, std::string_view name) {
    for (const auto& named : layers) {
        if (named.name == name) return *named.layer;
    }
    AssertionFailed("the animator has no layer \"" + std::string(name) + '"');
}

}  // namespace

void StateMachineAnimator::Start() {
    for (const auto& graph : graphs_) graph.layer->Start();
}

void StateMachineAnimator::Update() {
    const float seconds = FrameTime();
    for (const auto& graph : graphs_) graph.layer->Update(seconds);
    for (const auto& procedural : procedurals_) {
        // A layer that is not running keeps its last clip, which `Animate` and
        // `SampleAnimationNode` go on using.
        if (procedural.layer->isRunning_) procedural.layer->Update();
    }
}

void StateMachineAnimator::Stop() {
    for (const auto& graph : graphs_) graph.layer->Stop();
    for (const auto& procedural : procedurals_) procedural.layer->Stop();
}

AnimatorLayer& StateMachineAnimator::GetLayer(std::string_view name) const { return RequireLayer(graphs_, name); }

ProceduralLayer& StateMachineAnimator::GetSingleAnimationLayer(std::string_view name) const {
    return RequireLayer(procedurals_, name);
}

Mat4 StateMachineAnimator::SampleAnimationNode(const SceneModel& model, std::string_view node) const {
    const NodePose* top = nullptr;
    const auto consider = [&](const FramePose& pose) {
        if (const NodePose* frame = pose.FindFrame(node)) top = frame;
    };
    for (const auto& graph : graphs_) consider(graph.layer->GetPose());
    for (const auto& procedural : procedurals_) consider(procedural.layer->clip_);
    // The model is searched only when no layer poses the node, so a posed node need not exist in
    // it.
    return Mat4::FromPose(top ? *top : model.GetNode(model.RequireNodeIdx(node)).restPose);
}

AnimatorLayer& StateMachineAnimator::CreateLayer(std::string_view name, const ClipEntry& initial) {
    // Each layer has its own allocation, so the returned reference stays valid when the vector
    // grows.
    graphs_.push_back({std::string(name), std::make_unique<AnimatorLayer>(initial, blackboard)});
    return *graphs_.back().layer;
}

void StateMachineAnimator::AddSingleAnimationLayer(std::string_view name, std::unique_ptr<ProceduralLayer> layer) {
    procedurals_.push_back({std::string(name), std::move(layer)});
}

void StateMachineAnimator::Animate(SceneModel& model) {
    for (const auto& graph : graphs_) graph.layer->GetPose().ApplyTo(model);
    for (const auto& procedural : procedurals_) procedural.layer->clip_.ApplyTo(model);
}

}  // namespace quartermile
