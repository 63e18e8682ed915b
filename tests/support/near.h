#pragma once

#include <gmock/gmock.h>

#include "host/engine/vectors.h"

namespace quartermile {

/// Within a millimetre on every axis.
inline testing::Matcher<Vec3> IsNear(Vec3 expected) {
    const auto near = [](float value) { return testing::FloatNear(value, 1e-3f); };
    return testing::FieldsAre(near(expected.x), near(expected.y), near(expected.z));
}

}  // namespace quartermile
