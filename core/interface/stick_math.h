#pragma once

/// The thumb stick, from the finger's offset (x, y) to its centre. A radius of 0 or less gives (0, 0).
namespace pelmora::StickMath {

struct Offset {
    double x = 0;
    double y = 0;
};

/// Where the knob is drawn: under the finger, but never beyond `radius`.
Offset Knob(double x, double y, double radius);

/// The knob's offset as a share of `radius`, so of length 1 at most.
Offset Value(double x, double y, double radius);

}  // namespace pelmora::StickMath
