#pragma once

namespace quartermile {

void LoadTutorialPackage();

}  // namespace quartermile
