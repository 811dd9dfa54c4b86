#pragma once

// A range of floats to draw from.
struct RandomValue {
    float min = 0.0f;
    float max = 0.0f;
    // A uniform draw in [min, max] from the seeded source.
    float GetValue() const;
};
