#pragma once

namespace engine {

class AudioOutput;
class Device;
class DeviceCameras;
class Graphics;
class Navigation;
class Rasterizer;
class ShaderLibrary;
class Typesetter;

/// What the engine needs of the machine. Any port may be missing: what needs it then does nothing.
struct Ports {
    Device* device = nullptr;
    Graphics* graphics = nullptr;
    const ShaderLibrary* shaders = nullptr;
    Typesetter* typesetter = nullptr;
    Rasterizer* rasterizer = nullptr;
    AudioOutput* audio = nullptr;
    DeviceCameras* cameras = nullptr;
    Navigation* navigation = nullptr;
};

}  // namespace engine
