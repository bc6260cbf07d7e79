#pragma once

#include "engine/core/Files.h"

/// The files that the program itself reads whole, with limits far above the largest that a lesson ships (a scene of
/// 21 KB, a tour of 1.5 KB), and well within what a phone can hold while it reads one.
namespace app::FileKinds {

constexpr engine::FileKind Scene{"a scene file", engine::Megabytes(16)};
constexpr engine::FileKind Theme{"a theme file", engine::Megabytes(16)};
constexpr engine::FileKind Hud{"a HUD file", engine::Megabytes(16)};
constexpr engine::FileKind Room{"a room file", engine::Megabytes(16)};
constexpr engine::FileKind Tour{"a tour", engine::Megabytes(16)};

}  // namespace app::FileKinds
