/*
 * Adds the camera picture to the draw list each time it is submitted, followed by a quad that
 * carries the environment's depth. The material and the texture are made when first needed and
 * then kept. Without a running provider or an `Origin` above, nothing is drawn.
 */
#include "ar/CameraBackground.h"

#include "ar/DisplayMapping.h"
#include "ar/Occlusion.h"
#include "ar/Origin.h"
#include "ar/Session.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace ar {
namespace {

constexpr std::string_view DepthShader = "AR Environment Depth";

/// Red and green carry the low and the high byte of the millimetres. Blue and alpha repeat the next pixel's, which
/// halves the shader's look-ups.
Image Packed(const CpuImage& depth) {
    Image image(depth.width, depth.height);
    for (int y = 0; y < depth.height; ++y) {
        // Rows and pixels may be padded, so the strides give the offset. A depth of 1500 mm is
        // stored as the bytes 220 and 5, since 5 * 256 + 220 = 1500.
        const auto bytesAt = [&](int x) { return depth.bytes.subspan(y * depth.rowStride + x * depth.pixelStride, 2); };
        for (int x = 0; x < depth.width; ++x) {
            const auto own = bytesAt(x);
            // The last column has no right neighbour and repeats itself.
            const auto next = bytesAt(std::min(x + 1, depth.width - 1));
            image.At(x, y) = {own[0], own[1], next[0], next[1]};
        }
    }
    return image;
}

}  // namespace

void CameraBackground::Submit(DrawList& list) {
    Provider* provider = Session::Running();
    const auto* origin = Object().GetComponentInParent<Origin>();
    if (!provider || !origin) return;
    provider->SubmitPicture(list, SessionSpace(origin->Object()).LocalToWorld());

    // A material that could not be made is tried again at the next call.
    if (!depthMaterial) depthMaterial = Material::Create(Shader::Find(DepthShader));
    if (!depthMaterial) return;

    const auto* occlusion = Object().GetComponent<Occlusion>();
    const auto depth = occlusion ? occlusion->TryAcquireOccludingDepth() : std::nullopt;
    if (depth && depth->format == PixelFormat::DepthMillimeters) {
        ShowDepth(*depth);
    } else {
        // Clears the depth of an earlier frame, which would otherwise go on hiding things. Depth
        // in a format other than millimetres ends here too.
        depthMaterial->SetMainTexture(nullptr);
    }
    list.items.push_back({PrimitiveMesh(Primitive::Quad).get(), depthMaterial.get()});
}

void CameraBackground::ShowDepth(const CpuImage& depth) {
    if (!depthTexture) {
        // Blending neighbours would invent depths: halfway between 0, which means none, and 2000
        // mm lies a surface at 1000 mm that does not exist.
        depthTexture = std::make_shared<Texture>("Environment Depth", Image(), TextureSettings{TextureFilter::Nearest});
    }
    depthTexture->SetPixels(Packed(depth));
    depthMaterial->SetMainTexture(depthTexture);
    SetDisplayMapping(*depthMaterial, Session::Current()->Frame().displayMatrix);
}

}  // namespace ar
