#pragma once

#include "headless/saves/save_manager.h"
#include "host/engine/events.h"
#include "host/services/game_session.h"

namespace quartermile {

/// Starts each run from the bike, helmet and trail last equipped. The screens equip them by writing the session's
/// fields, so it watches those.
class HeadlessSession final : public GameSession, private SaveSection, private EventReceiver {
public:
    HeadlessSession();

    void SetupCurrentTrack() override;

private:
    struct Equipment {
        BikeId bike;
        HelmetId helmet;
        NitroEffectId trail;
    };

    void Reset() override;
    void Load(const DataReader& data) override;
    Json Save() const override;

    void Equip(Equipment equipment);
    void NoticeEquipment();

    // Each is the selected item, or the one before it while the selected one is only being tried.
    const BikeId& GetEquippedBike() const;
    const HelmetId& GetEquippedHelmet() const;
    const NitroEffectId& GetEquippedTrail() const;

    Equipment noticed_;
};

}  // namespace quartermile
