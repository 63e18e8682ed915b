#pragma once

#include "game/logic.h"

namespace quartermile {

struct Settings : SharedRecord<Settings> {
    /// `ZDC` is the connect page of the freemium edition. No page is registered under `Credits`.
    enum class Pages { MainSettings = 0, About = 1, Help = 2, Language = 3, Tutorials = 4, ZDC = 5, Credits = 6 };

    /// The page on which the settings screen opens, the next time only. The build must have that page.
    Pages StartPage = Pages::MainSettings;
};

}  // namespace quartermile
