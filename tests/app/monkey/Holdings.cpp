#include "app/monkey/Holdings.h"

#include <malloc.h>

#include "engine/core/BackgroundTasks.h"
#include "engine/render/Material.h"
#include "engine/ui/UIDocument.h"
#include "platform/gl/GlGraphics.h"
#include "support/TestApp.h"

/// Only there under a sanitizer, whose heap the C library does not see.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace app {

std::size_t HeapBytes() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

namespace {

long CountElements(const UIElement& element) {
    long count = 1;
    for (const UIElementPtr& child : element.Children()) count += CountElements(*child);
    return count;
}

}  // namespace

std::vector<Holding> CountHoldings(TestApp& app) {
    // A photo that is still being written holds its pixels.
    BackgroundTasks::WaitForAll();

    Scene& scene = app.Application().Scene();
    return {{"heap KiB", static_cast<long>(HeapBytes() / 1024), 4096},
            {"objects", std::ssize(scene.Objects()), 10},
            {"components", std::ssize(scene.FindAll<Component>(Lookup::IncludeInactive)), 10},
            {"HUD elements", CountElements(*app.Hud().Root()), 5},
            {"materials", Material::LiveCount(), 5},
            {"GL handles", platform::GlGraphics::LiveHandles(), 20}};
}

}  // namespace app
