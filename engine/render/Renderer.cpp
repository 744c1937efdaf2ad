#include "engine/render/Renderer.h"

#include <cmath>

namespace engine
{

Mat4 Renderer::orthographicFor(Size size)
{
    return Mat4::orthographic(0, size.width, 0, size.height, -1024, 1024);
}

Mat4 Renderer::perspectiveFor(Size size)
{
    // At a distance of (h / 2) / tan(30 degrees) a 60 degree field of view spans exactly the
    // height, so a flat scene looks the same as under the orthographic projection.
    float eyeZ = size.height * 0.5f / std::tan(3.14159265358979f / 6.0f);
    float aspect = size.height > 0 ? size.width / size.height : 1.0f;
    Mat4 projection = Mat4::perspective(60, aspect, eyeZ * 0.1f, eyeZ * 4.0f);
    float cx = size.width * 0.5f, cy = size.height * 0.5f;
    return projection * Mat4::lookAt(cx, cy, eyeZ, cx, cy, 0, 0, 1, 0);
}

} // namespace engine
