#pragma once

namespace omvira {

enum class EyeHeight { Standing, Wheelchair, Child };

namespace EyeHeights {

/// How far the world must rise, in metres, for somebody standing to see it from the lower eye.
constexpr float Offset(float standing, float eye) {
    return standing - eye;
}

constexpr EyeHeight Next(EyeHeight eye) {
    if (eye == EyeHeight::Standing) return EyeHeight::Wheelchair;
    return eye == EyeHeight::Wheelchair ? EyeHeight::Child : EyeHeight::Standing;
}

}  // namespace EyeHeights
}  // namespace omvira
