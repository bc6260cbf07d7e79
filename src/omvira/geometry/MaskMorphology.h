#pragma once

#include "omvira/geometry/CellMask.h"

/// Tidies masks with a 3 × 3 block. Every mask holds at least width × height cells, and what lies outside counts as
/// clear. An empty `locked` locks no cell; `scratch` is overwritten.
namespace omvira::MaskMorphology {

/// Fills narrow gaps. Clears no cell, and sets none that is locked or on the border.
void Close(MaskSpan mask, int width, int height, MaskView locked, MaskSpan scratch);

/// Removes specks and thin lines. Sets no cell, and clears every locked one.
void Open(MaskSpan mask, int width, int height, MaskView locked, MaskSpan scratch);

/// Grows the set cells by one in every direction, though not into locked cells.
void Dilate(MaskView source, MaskSpan target, int width, int height, MaskView locked = {});

/// Whether a cell of the block around (x, z) is set.
bool Any(MaskView cells, int width, int height, int x, int z);

}  // namespace omvira::MaskMorphology
