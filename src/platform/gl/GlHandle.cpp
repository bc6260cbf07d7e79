/*
 * Pairs the creation and deletion of each kind of GL object and counts the handles that exist. The
 * count is a plain int, so handles are to be made and destroyed on one thread.
 */
#include "platform/gl/GlHandle.h"

namespace platform {
namespace {

int liveCount = 0;

}  // namespace

GlHandle::GlHandle(Kind objectKind) : kind(objectKind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
        case Kind::VertexStage: id = glCreateShader(GL_VERTEX_SHADER); break;
        case Kind::FragmentStage: id = glCreateShader(GL_FRAGMENT_SHADER); break;
    }
    // Counts the handle even if GL failed and left the id at 0; deleting 0 does nothing, so the
    // count still balances.
    ++liveCount;
}

GlHandle::~GlHandle() {
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
        case Kind::VertexStage:
        // A shader that is still attached to a program is only marked, and goes when the program
        // does.
        case Kind::FragmentStage: glDeleteShader(id); break;
    }
    --liveCount;
}

int GlHandle::LiveCount() {
    return liveCount;
}

}  // namespace platform
