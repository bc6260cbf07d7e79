/*
 * Turns sixteen column-major numbers into the engine's matrix, multiplying each element by its
 * column's sign and its row's sign.
 */
#include "platform/models/Handedness.h"

namespace platform {

Matrix4x4 Handedness::Convert(std::span<const double> numbers) {
    Matrix4x4 matrix;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            matrix[column][row] = static_cast<float>(numbers[4 * column + row]) * OfVector[column] * OfVector[row];
        }
    }
    return matrix;
}

}  // namespace platform
