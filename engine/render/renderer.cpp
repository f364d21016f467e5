#include "engine/render/renderer.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/box_visual.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::render {

glm::mat4 Camera::View() const { return glm::inverse(transform().localToWorld()); }

glm::mat4 Camera::Projection(float aspect) const {
    // The camera looks along +Z like every other object (left-handed, +X right, +Y up);
    // GL looks along -Z, so flip Z.
    return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane) *
           glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
}

namespace {
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat4 uModel;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vNormal = mat3(uModel) * aNormal;
    vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

const char* kFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uFogColor;
uniform vec3 uCameraPos;
out vec4 fragColor;
void main() {
    float diffuse = max(dot(normalize(vNormal), -uLightDir), 0.0);
    vec3 lit = uColor.rgb * (0.45 + 0.55 * diffuse);
    float fog = clamp((distance(vWorld, uCameraPos) - 40.0) / 160.0, 0.0, 1.0);
    fragColor = vec4(mix(lit, uFogColor, fog), uColor.a);
}
)";

// A unit cube centred on the origin: 6 faces x 2 triangles, position + normal.
std::vector<float> CubeVertices() {
    const glm::vec3 n[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<float> v;
    for (const glm::vec3& normal : n) {
        const glm::vec3 a = glm::abs(normal.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 u = glm::cross(normal, a);
        const glm::vec3 w = glm::cross(normal, u);
        const glm::vec3 c = normal * 0.5f;
        const glm::vec3 corners[4] = {c - u * 0.5f - w * 0.5f, c + u * 0.5f - w * 0.5f, c + u * 0.5f + w * 0.5f,
                                      c - u * 0.5f + w * 0.5f};
        for (int idx : {0, 1, 2, 0, 2, 3}) {
            v.insert(v.end(), {corners[idx].x, corners[idx].y, corners[idx].z, normal.x, normal.y, normal.z});
        }
    }
    return v;
}
}  // namespace

Renderer::~Renderer() {
    if (!gl::Loaded()) return;
    if (vbo_) gl::DeleteBuffers(1, &vbo_);
    if (vao_) gl::DeleteVertexArrays(1, &vao_);
    if (program_) gl::DeleteProgram(program_);
}

bool Renderer::Init(GlApi api, std::string* error) {
    program_ = BuildProgram(api, kVertex, kFragment, error);
    if (!program_) return false;
    uMvp_ = gl::GetUniformLocation(program_, "uMvp");
    uModel_ = gl::GetUniformLocation(program_, "uModel");
    uColor_ = gl::GetUniformLocation(program_, "uColor");
    uLightDir_ = gl::GetUniformLocation(program_, "uLightDir");
    uFogColor_ = gl::GetUniformLocation(program_, "uFogColor");
    uCameraPos_ = gl::GetUniformLocation(program_, "uCameraPos");
    const std::vector<float> cube = CubeVertices();
    gl::GenVertexArrays(1, &vao_);
    gl::BindVertexArray(vao_);
    gl::GenBuffers(1, &vbo_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cube.size() * sizeof(float)), cube.data(),
                   GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                            reinterpret_cast<const void*>(3 * sizeof(float)));
    gl::BindVertexArray(0);
    return true;
}

void Renderer::Render(scene::World& world, int width, int height) {
    stats_ = {};
    const Camera* camera = world.FindObjectOfType<Camera>();
    glm::vec4 clear = camera ? camera->clearColor : glm::vec4(0.55f, 0.78f, 0.98f, 1.0f);
    gl::Viewport(0, 0, width, height);
    gl::ClearColor(clear.r, clear.g, clear.b, clear.a);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_CULL_FACE);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (width <= 0 || height <= 0) return;

    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    glm::mat4 view, projection;
    glm::vec3 eye;
    if (camera) {
        view = camera->View();
        projection = camera->Projection(aspect);
        eye = camera->transform().position();
    } else {
        eye = glm::vec3(6, 6, -10);
        // Same left-handed convention as a camera object: mirror X of GL's right-handed lookAt.
        view = glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f)) *
               glm::lookAt(eye, glm::vec3(0), glm::vec3(0, 1, 0));
        projection = glm::perspective(glm::radians(60.0f), aspect, 0.1f, 500.0f);
    }
    const glm::mat4 viewProjection = projection * view;
    const glm::vec3 light = glm::normalize(glm::vec3(-0.4f, -1.0f, 0.3f));

    gl::UseProgram(program_);
    gl::BindVertexArray(vao_);
    gl::Uniform3f(uLightDir_, light.x, light.y, light.z);
    gl::Uniform3f(uFogColor_, clear.r, clear.g, clear.b);
    gl::Uniform3f(uCameraPos_, eye.x, eye.y, eye.z);
    for (const BoxVisual* box : world.FindObjectsOfType<BoxVisual>()) {
        if (!box->isActiveAndEnabled()) continue;
        const glm::mat4 model = box->transform().localToWorld() * glm::scale(glm::mat4(1.0f), box->size);
        const glm::mat4 mvp = viewProjection * model;
        gl::UniformMatrix4fv(uMvp_, 1, GL_FALSE, glm::value_ptr(mvp));
        gl::UniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(model));
        gl::Uniform4f(uColor_, box->color.r, box->color.g, box->color.b, box->color.a);
        gl::DrawArrays(GL_TRIANGLES, 0, 36);
        ++stats_.drawCalls;
        stats_.triangles += 12;
    }
    gl::BindVertexArray(0);
}

Image Renderer::ReadPixels(int width, int height) const {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL rows start at the bottom.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> tmp(row);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = image.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = image.rgba.data() + static_cast<std::size_t>(height - 1 - y) * row;
        std::copy(a, a + row, tmp.data());
        std::copy(b, b + row, a);
        std::copy(tmp.data(), tmp.data() + row, b);
    }
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine::render
