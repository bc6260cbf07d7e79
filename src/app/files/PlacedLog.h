#pragma once

#include "app/Prelude.h"
#include "engine/core/FileError.h"
#include "engine/core/Log.h"

namespace app {

/// Logs what a refusal at a place of a file would say, for a mistake that the app runs with: `fail` throws the
/// `FileError` that names the place, such as `value.Fail(message)`.
template <class Fail>
void LogAtPlace(LogLevel level, Fail&& fail) {
    try {
        fail();
    } catch (const FileError& placed) {
        Log::Write(level, placed.what());
    }
}

}  // namespace app
