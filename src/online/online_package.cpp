#include "online/online_package.h"

namespace quartermile {

void LoadOnlinePackage() {}

}  // namespace quartermile
