#pragma once

namespace engine {}

/// This layer speaks the engine's words without a prefix.
namespace omvira {
using namespace engine;
}
