/*
 * Runs a frame task for each racer that ties its two animators together and seats the rider on the
 * bike. Construction shares one wheelie effect between them, initialises both and then subscribes
 * to events; each unpaused frame updates bike and rider and then corrects the rider's position.
 * Finishing detaches the events before it stops the animators. The registry holds shares of its
 * own, which are set and cleared apart from the life of the task.
 */
#include "game/animation/animator_task.h"

#include "game/animation/animator_events.h"
#include "game/animation/animator_registry.h"
#include "host/engine/math_helpers.h"
#include "host/engine/tasks.h"
#include "host/services/game.h"
#include "host/services/race_event.h"

namespace quartermile {
namespace {

constexpr std::string_view kCenterOfMassNode = "center_of_mass";
constexpr std::string_view kDriverNode = "Driver";

/// Drives the animators of one racer for as long as its entity exists.
class AnimatorTask final : public FrameTask, private EventReceiver {
public:
    AnimatorTask(std::shared_ptr<BikeAnimator> bikeAnimator, std::shared_ptr<CharacterAnimator> characterAnimator)
        : racer_(bikeAnimator->GetBike()),
          bikeAnimator_(std::move(bikeAnimator)),
          characterAnimator_(std::move(characterAnimator)),
          wheelieEffect_(std::make_shared<WheelieEffect>(racer_)),
          driverNode_(racer_->characterModel.RequireNodeIdx(kDriverNode)),
          subscriber_(*bikeAnimator_, *characterAnimator_) {
        // Has to precede `Subscribe`, which takes the effect's raw pointer from the bike animator.
        bikeAnimator_->wheelieEffect = characterAnimator_->wheelieEffect = wheelieEffect_;
        // One draw serves both animators, so that bike and rider of an opponent wait equally long,
        // between 0.3 and 0.7; the player does not wait.
        bikeAnimator_->burnoutDelay = characterAnimator_->burnoutDelay =
            racer_->isPlayer ? 0 : MathHelpers::RandomFloatRange(0.3f, 0.7f);
        bikeAnimator_->Init();
        characterAnimator_->Init();
        subscriber_.Subscribe();
        listeners_.Add<BikeUnloadEvent, &AnimatorTask::OnBikeUnload>(*racer_, this);
    }

private:
    void OnStart() override {
        bikeAnimator_->Start();
        characterAnimator_->Start();
    }

    void OnExecute() override {
        // A pause skips the whole frame, so the last pose stays as it is.
        if (Game::GetInstance().IsPaused()) return;
        // The animators also run before the start, for their start sequence; the wheelie effect
        // alone waits for it.
        if (Race().hasStarted) wheelieEffect_->Update();
        bikeAnimator_->Update();
        characterAnimator_->Update();
        UpdateWorldPositions();
    }

    void OnFinish() override {
        listeners_.Clear();
        subscriber_.Unsubscribe();
        bikeAnimator_->Stop();
        characterAnimator_->Stop();
    }

    void OnBikeUnload() { Complete(); }

    /// The rider keeps the pose that its own clip gives it relative to the centre of mass, but is carried by the
    /// centre of mass of the clip that the bike plays.
    void UpdateWorldPositions() {
        const Mat4 bikeCenter = bikeAnimator_->SampleAnimationNode(racer_->bikeModel, kCenterOfMassNode);
        const Mat4 riderCenter = characterAnimator_->SampleAnimationNode(racer_->bikeModel, kCenterOfMassNode);
        const Mat4 driver = characterAnimator_->SampleAnimationNode(racer_->characterModel, kDriverNode);
        // With heights only: a centre at 1 in the rider's clip, 1.5 in the bike's and a driver at
        // 2 give 1.5 - 1 + 2 = 2.5. Equal centres cancel out. It overwrites the node's transform,
        // so it must follow the rider's `Update`, which poses the same model.
        racer_->characterModel.GetNode(driverNode_).transform = bikeCenter * (riderCenter.Inverse() * driver);
    }

    // Members are initialised in the order of declaration: this one reads the constructor's
    // `bikeAnimator` before the next one moves it away, and the wheelie effect and driver node
    // need the racer.
    std::shared_ptr<Racer> racer_;
    std::shared_ptr<BikeAnimator> bikeAnimator_;
    std::shared_ptr<CharacterAnimator> characterAnimator_;
    std::shared_ptr<WheelieEffect> wheelieEffect_;
    std::size_t driverNode_;
    AnimatorEventSubscriber subscriber_;
};

}  // namespace

void ConfigurePlayerAnimators() {
    for (const auto& racer : {Race().player, Race().enemy}) {
        // Ends the loop, so without a player the enemy gets no animators either.
        if (!racer) return;
        auto bikeAnimator = std::make_shared<BikeAnimator>(racer);
        auto characterAnimator = std::make_shared<CharacterAnimator>(racer);
        // The task takes copies of both pointers, and its constructor runs `Init`, so the registry
        // below receives animators that are ready.
        auto task = std::make_shared<AnimatorTask>(bikeAnimator, characterAnimator);
        SetBikeAnimator(*racer, std::move(bikeAnimator));
        SetCharacterAnimator(*racer, std::move(characterAnimator));
        TaskScheduler::GetInstance().Add(std::move(task));
    }
}

void ClearPlayerAnimators() {
    for (const auto& racer : {Race().player, Race().enemy}) {
        if (!racer) continue;
        SetBikeAnimator(*racer, nullptr);
        SetCharacterAnimator(*racer, nullptr);
    }
}

}  // namespace quartermile
