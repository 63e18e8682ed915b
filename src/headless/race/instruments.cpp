/*
 * Turns the state of the two bikes into widget values. The constructor finds the widgets by name
 * once, and `Show` then writes all of them anew on each call, so nothing is remembered between
 * frames. Bars get fractions, and numbers are cut to whole ones.
 */
#include "headless/race/instruments.h"

#include <array>
#include <charconv>

#include "host/engine/units.h"
#include "host/services/game_settings.h"

namespace quartermile {
namespace {

constexpr float kMphPerMetreASecond = 2.23694f;

std::string_view ShiftLightText(GearBox::ShiftQuality quality) {
    switch (quality) {
        case GearBox::ShiftQuality::Perfect: return "$STR_RPM_IDEAL";
        case GearBox::ShiftQuality::Good: return "$STR_RPM_GOOD";
        case GearBox::ShiftQuality::Late: return "$STR_RPM_HIGH";
        // Whatever is neither perfect, good nor late shows as low.
        default: return "$STR_RPM_LOW";
    }
}

void ShowNumber(TextLabel& label, int number) {
    // A 32-bit int needs at most 11 characters, sign included, so the conversion always fits.
    std::array<char, 12> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    label.SetPlainText({digits.data(), end});
}

}  // namespace

Instruments::Instruments(const Widget& screen, float trackLength)
    : trackLength_(trackLength),
      needle_(screen.Require<ProgressBar>("needle")),
      zoneStart_(screen.Require<ProgressBar>("zone_start")),
      zoneEnd_(screen.Require<ProgressBar>("zone_end")),
      nitro_(screen.Require<ProgressBar>("nitro_progress")),
      playerProgress_(screen.Require<ProgressBar>("player_progress")),
      opponentProgress_(screen.Require<ProgressBar>("opponent_progress")),
      rpm_(screen.Require<TextLabel>("rpm")),
      shiftLight_(screen.Require<TextLabel>("shift_light")),
      gear_(screen.Require<TextLabel>("gear")),
      speed_(screen.Require<TextLabel>("speed")),
      speedUnit_(screen.Require<TextLabel>("speed_unit")) {}

void Instruments::Show(const BikePhysics& player, const BikePhysics& opponent) {
    const GearRpmZones zones = player.GetZones();
    // Needle and zone marks share one scale and so line up: 7500 rpm stands at 0.75.
    needle_->SetValue(player.GetRpm() / BikePhysics::kMaxRpm, 0);
    zoneStart_->SetValue(zones.perfectZone.x / BikePhysics::kMaxRpm, 0);
    zoneEnd_->SetValue(zones.perfectZone.y / BikePhysics::kMaxRpm, 0);
    ShowNumber(*rpm_, static_cast<int>(player.GetRpm()));
    // Uses the judgement that is also made of shifts, so the light tells how a shift at this rpm
    // would count.
    shiftLight_->SetText(ShiftLightText(JudgeRpm(player.GetRpm(), zones)));

    if (player.GetGear() == GearBox::Neutral) {
        gear_->SetPlainText("N");
    } else {
        ShowNumber(*gear_, player.GetGear());
    }
    const bool kmh = GameSettings::GetInstance().isSpeedFormatKmH;
    // The cast cuts off the fraction: 50 m/s is 111.8 mph and shows as 111.
    ShowNumber(*speed_, static_cast<int>(player.GetSpeed() * (kmh ? kKmHPerMetreASecond : kMphPerMetreASecond)));
    speedUnit_->SetText(kmh ? "$STR_HUD_KMH" : "$STR_HUD_MPH");
    nitro_->SetValue(player.GetNitroCharge(), 0);
    // The bike rolls on beyond the line, so this fraction can exceed 1.
    playerProgress_->SetValue(player.GetDistance() / trackLength_, 0);
    opponentProgress_->SetValue(opponent.GetDistance() / trackLength_, 0);
}

}  // namespace quartermile
