/*
 * Compares two points by the distance between them, for use inside a test expectation.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/maths/vectors.h"

namespace pelmora {

/// `EXPECT_TRUE(IsNear(chef.Position(), {1, 0, 2}))`, with both points in the failure's message.
inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    // A NaN coordinate makes this comparison false, so it is reported as a failure.
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

}  // namespace pelmora
