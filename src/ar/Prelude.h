#pragma once

namespace engine {}

/// This layer speaks the engine's words without a prefix.
namespace ar {
using namespace engine;
}
