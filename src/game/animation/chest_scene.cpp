/*
 * Stages the opening of a chest in a container cloned into the world, with a camera and a light of
 * its own. Entering the state starts a task that owns the scene, and leaving completes that task.
 * A tap swaps the idle clip for the opening one, whose end emits the trigger for the cards. `Init`
 * remembers the camera and darkens the level, and `Destroy` gives both back, so they have to run
 * as a pair. Appearance effects and the particle burst sit in separate task groups, because
 * changing the clip aborts the burst alone.
 */
#include "game/animation/chest_scene.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/logic.h"
#include "host/engine/cameras/camera_director.h"
#include "host/engine/curves.h"
#include "host/engine/device_key.h"
#include "host/engine/frame_clock.h"
#include "host/engine/log.h"
#include "host/engine/project_database.h"
#include "host/engine/scene/prefab_instance.h"
#include "host/engine/tasks.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/scene_world.h"

namespace quartermile {
namespace {

/// Far from whatever the loaded level shows.
constexpr Vec3 kContainerPosition{30, 0, 500};
// Counted from the start of the opening clip.
constexpr float kBurstDelay = Frames(14);
constexpr float kHurriedSpeed = 1000;

struct Decoration {
    Chest::Type type;
    std::string_view entity;
};

// Two types share "chest_deco_special", which matters to the order of steps in `ShowDecoration`.
constexpr std::array<Decoration, 6> kDecorations{{
    {Chest::Type::Common, "chest_deco_ledder"},
    {Chest::Type::ShopSmall, "chest_deco_special"},
    {Chest::Type::Tutorial, "chest_deco_special"},
    {Chest::Type::ShopMedium, "chest_deco_elite"},
    {Chest::Type::ShopLarge, "chest_deco_ultimate"},
    {Chest::Type::SideJob, "chest_deco_SJ"},
}};

enum class ChestSceneAnimation { None, Idle, Open };

/// Feeds a material's appearance effect the time since the scene began.
class ShowChestTask final : public FrameTask {
public:
    ShowChestTask(Material& material, std::size_t userTime) : material_(material), userTime_(userTime) {
        const std::optional<std::size_t> duration = material_.FindUniformIdxByName("Duration");
        // The small surplus makes the last value written lie just past the duration. A material
        // without "Duration" counts as 1, so its edge is 1.001: a time of 1.01 is clamped to 1.001
        // and ends the task.
        edge_ = (duration ? material_.GetUniformFloat(*duration) : 1.0f) + 0.001f;
        // Set at once, so that a value left in the material is not drawn before the first frame of
        // the task.
        material_.SetUniformFloat(userTime_, 0);
    }

private:
    void OnExecute() override {
        time_ += FrameTime();
        material_.SetUniformFloat(userTime_, std::min(time_, edge_));
        if (time_ >= edge_) Complete();
    }

    // A reference, so the decoration that owns the material has to outlive the task.
    Material& material_;
    std::size_t userTime_;
    float time_ = 0;
    float edge_;
};

// Shows the particles and then waits until they are hidden from elsewhere. Only an abort has to
// hide them itself.
class ParticleBurstTask final : public FrameTask {
public:
    explicit ParticleBurstTask(SceneEntityPtr particles) : particles_(std::move(particles)) {}

private:
    void OnStart() override { particles_->visible = true; }
    void OnExecute() override {
        if (!particles_->visible) Complete();
    }
    void OnAbort() override { particles_->visible = false; }

    SceneEntityPtr particles_;
};

class ChestScene final : public EventReceiver {
public:
    void Init() {
        CameraDirector& director = CameraDirector::GetInstance();
        // Read before the chest's camera replaces it, since `Destroy` puts this one back.
        previousCamera_ = director.GetCamera();

        container_ = CloneChestContainer();
        container_->SetPosition(kContainerPosition);
        ProjectDatabase::GetInstance().AddInstance(container_);
        ShowDecoration();

        const auto camera = container_->Require<CameraEntity>("chest_camera")->GetCamera();
        light_ = container_->Require<LightEntity>("chest_light");
        EnableLight(true);
        particles_ = container_->Require<ParticleEntity>("chest_particles");
        particles_->visible = false;

        camera->SetFocusTarget(decoration_);
        listeners_.Add<ChestSceneSensorReleasedEvent, &ChestScene::OnTap>(Game::GetInstance(), this, false);
        director.SetCamera(camera, 0);
        PlayAnimation(ChestSceneAnimation::Idle);
        listeners_.Add<&ChestScene::OnDeviceKey>(Game::GetInstance(), this);
    }

    void Destroy() {
        // Comes first, so that the channel and the burst are stopped while the container is still
        // loaded.
        ResetCurrentAnim();
        EnableLight(false);
        container_->Unload();
        ProjectDatabase::GetInstance().RemoveInstance(*container_);
        listeners_.Clear();
        CameraDirector::GetInstance().SetCamera(previousCamera_, 0);
        // The scene still holds the decoration here, so the materials that these tasks refer to
        // exist until they are done.
        appearanceTasks_.CompleteAll();
        WriteLog("[ChestScene] Destroy |||||||||||||||||||");
    }

private:
    void ShowDecoration() {
        for (const auto& [type, name] : kDecorations) {
            const auto entity = container_->Require<AnimatedEntity>(name);
            entity->visible = false;
            if (type == Session().chestType) decoration_ = entity;
        }
        Assert(decoration_ != nullptr, "the type of the chest has no decoration");
        // Must follow the loop. For a ShopSmall chest the Tutorial row comes later with the same
        // entity and would hide it again.
        decoration_->visible = true;

        for (Material& material : decoration_->materials) {
            // A material without this uniform has no appearance effect and is left as it is.
            if (const auto userTime = material.FindUniformIdxByName("UserTime")) {
                appearanceTasks_.Start<ShowChestTask>(material, *userTime);
            }
        }
    }

    void EnableLight(bool enable) {
        // The level's lights and the chest's light are switched in opposition, so one call serves
        // both entering and leaving.
        CurrentLevel().EnableLights(!enable);
        light_->enabled = enable;
    }

    void PlayAnimation(ChestSceneAnimation kind) {
        const bool opens = kind == ChestSceneAnimation::Open;
        const std::string_view clipName = opens ? "chest_open" : "chest_idle";
        const auto entry = std::ranges::find(decoration_->animations, clipName, &ClipEntry::name);
        // A missing clip is an assertion failure, not a silent skip: without the opening clip
        // nothing would emit the trigger for the cards.
        if (entry == decoration_->animations.end()) AssertionFailed(Format("the chest has no clip %s", clipName));

        currentAnimation_ = kind;
        channel_ = decoration_->animator.PlayAnimation(entry->animation, entry->looped, true);
        // Bound to this channel, so it has to be removed from the same channel before `channel_`
        // lets go of it, as `ResetCurrentAnim` does.
        listeners_.Add<ClipEndedEvent, &ChestScene::OnClipEnded>(*channel_, this, false);
        if (opens) particleTasks_.Start<DelayedTask>(std::make_shared<ParticleBurstTask>(particles_), kBurstDelay);
    }

    void ResetCurrentAnim() {
        // Null once a clip has ended and been reset. `Destroy` then calls this again and the
        // channel's part is skipped.
        if (channel_) {
            channel_->Stop();
            listeners_.RemoveFrom(*channel_);
            channel_.reset();
        }
        // The delay goes with the burst, or a hurried opening would fire it after the clip.
        particleTasks_.AbortAll();
        currentAnimation_ = ChestSceneAnimation::None;
    }

    void OnTap() {
        if (tapRegistered_) {
            // A second tap changes only the speed. The clip still ends through `OnClipEnded`, so
            // the trigger is emitted as usual, just sooner.
            decoration_->animator.speed = kHurriedSpeed;
        } else {
            ResetCurrentAnim();
            PlayAnimation(ChestSceneAnimation::Open);
        }
        tapRegistered_ = true;
    }

    void OnClipEnded() {
        // Tested before the reset, which sets the kind to `None`. The end of an idle clip emits
        // nothing, and the scene goes on waiting for a tap.
        if (currentAnimation_ == ChestSceneAnimation::Open) TriggerCardsPopUp();
        ResetCurrentAnim();
    }

    void TriggerCardsPopUp() {
        GameLogic::EmitTrigger(IsOnRaceLevel() ? "chest_scene_to_chest_cards_game" : "chest_scene_to_popup_cards");
        cardsPopUpTriggered_ = true;
    }

    void OnDeviceKey(DeviceKeyEvent& event) {
        // Until the trigger is out, the back key is stopped here and answered with a message;
        // afterwards the event passes on untouched.
        if (!event.IsBackReleased() || cardsPopUpTriggered_) return;
        event.StopPropagation(true);
        Game::GetInstance().ShowCannotGoBackMessage();
    }

    bool tapRegistered_ = false;
    bool cardsPopUpTriggered_ = false;
    CameraPtr previousCamera_;

    std::shared_ptr<PrefabInstance> container_;
    std::shared_ptr<AnimatedEntity> decoration_;
    std::shared_ptr<LightEntity> light_;
    SceneEntityPtr particles_;

    ChestSceneAnimation currentAnimation_ = ChestSceneAnimation::None;
    AnimationChannelPtr channel_;
    TaskGroup appearanceTasks_;
    TaskGroup particleTasks_;
};

// Ties the scene's life to the task's: built on start, torn down on finish or abort.
class ChestSceneTask final : public FrameTask {
    void OnStart() override { scene_.emplace().Init(); }
    void OnFinish() override {
        // Empty if the task was ended before it started, or if the scene has been torn down
        // already.
        if (scene_) scene_->Destroy();
        scene_.reset();
    }
    void OnAbort() override { OnFinish(); }

    std::optional<ChestScene> scene_;
};

// The handlers for entering and leaving are free functions, so the task group they share is kept
// in this record.
struct RunningChestScene : SharedRecord<RunningChestScene> {
    TaskGroup chestSceneTask;
};

}  // namespace

// The caller gets a container that is not yet in the project database; `ChestScene::Init` places
// it and adds it, and `Destroy` unloads and removes it.
std::shared_ptr<PrefabInstance> CloneChestContainer() {
    const ProjectDatabase& database = ProjectDatabase::GetInstance();
    const Definition* prefab = database.FindEntityByPath(kChestPrefabPath);
    const Definition* containerTemplate = database.FindEntityByName(kChestTemplateName);
    Assert(prefab && containerTemplate, "the chest's prefab or its template is missing");

    auto container = std::make_shared<PrefabInstance>(*containerTemplate);
    container->Clone(*prefab, "chest_container");
    return container;
}

void OnChestSceneStateEnter(const ChestSceneEnterEvent&) {
    RunningChestScene::GetInstance().chestSceneTask.Start<ChestSceneTask>();
}

void OnChestSceneStateLeave(const ChestSceneLeaveEvent&) {
    // Completing the task runs its `OnFinish`, and with it `ChestScene::Destroy`.
    RunningChestScene::GetInstance().chestSceneTask.CompleteAll();
}

}  // namespace quartermile
