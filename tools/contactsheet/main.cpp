// Writes two pictures of every course, so all of them can be seen at once:
//   zarn-contactsheet OUT_DIR [--folder DIR] [--size WxH] [NAME...]
// OUT_DIR/Level_N_start.png is the view from behind the start; OUT_DIR/Level_N_mid.png looks
// along the route from its middle (over the whole arena for courses without a route);
// OUT_DIR/Level_N_finish.png looks at the finish from the last legs. contact_sheet.png holds
// them all, a row per course.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/courses/course_info.h"
#include "content/courses/course_templates.h"
#include "engine/platform/engine.h"
#include "engine/platform/shell.h"
#include "engine/pool/pool.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/art/model_catalog.h"
#include "game/base/pool_utils.h"

namespace {

using content::courses::CourseDef;

struct View {
    glm::vec3 eye, target, figure;  // figure: where a character stands for scale
};

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    const float len = glm::length(v);
    return len > 1e-4f ? v / len : glm::vec3(0, 0, 1);
}

// Roughly where the game's third-person camera sits behind a player at `feet` facing `dir`.
View Behind(const glm::vec3& feet, const glm::vec3& dir) {
    return {feet - dir * 4.8f + glm::vec3(0, 2.9f, 0), feet + dir * 5.0f + glm::vec3(0, 0.6f, 0), feet};
}

View StartView(const CourseDef& c) {
    const float yaw = glm::radians(c.startYaw);
    // Facing where the player faces at the start.
    return Behind(c.start, glm::vec3(std::sin(yaw), 0.0f, std::cos(yaw)));
}

View MidView(const CourseDef& c) {
    if (c.route.size() >= 4) {
        // Two fifths of the way: the middle leg is often the chest's detour.
        const std::size_t k = c.route.size() * 2 / 5;
        const glm::vec3 at = c.route[k].to;
        return Behind(at, Flat(c.route[std::min(k + 3, c.route.size() - 1)].to - at));
    }
    // No route: the whole arena from above one corner.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto& b : c.blocks) {
        if (b.material == "lava") continue;
        lo = glm::min(lo, b.at);
        hi = glm::max(hi, b.at + b.size);
    }
    const glm::vec3 centre = (lo + hi) * 0.5f;
    const float extent = std::max(8.0f, glm::length(hi - lo) * 0.5f);
    return {centre + glm::vec3(-0.6f, 0.55f, -0.6f) * extent, centre, c.start};
}

// Pastes a picture, shrunk by `scale` (box filter), into the sheet at (x, y).
void Paste(engine::render::Image& sheet, const engine::render::Image& picture, int x, int y, int scale) {
    for (int ty = 0; ty < picture.height / scale; ++ty)
        for (int tx = 0; tx < picture.width / scale; ++tx)
            for (int ch = 0; ch < 4; ++ch) {
                int sum = 0;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        sum += picture.rgba[static_cast<std::size_t>(
                            ((ty * scale + dy) * picture.width + tx * scale + dx) * 4 + ch)];
                sheet.rgba[static_cast<std::size_t>(((y + ty) * sheet.width + x + tx) * 4 + ch)] =
                    static_cast<std::uint8_t>(sum / (scale * scale));
            }
}

View FinishView(const CourseDef& c) {
    if (!c.finish || c.route.size() < 3) return MidView(c);
    const glm::vec3 from = c.route[c.route.size() - 3].to;
    View v = Behind(from, Flat(c.finish->at - from));
    v.target = c.finish->at + glm::vec3(0, 1.5f, 0);
    return v;
}

// Lifts the eye out of any block it would sit inside (a tower beside the route).
View Clear(const CourseDef& c, View v) {
    auto inside = [&](const glm::vec3& p) {
        for (const auto& b : c.blocks) {
            const glm::vec3 lo = b.at - glm::vec3(0.3f), hi = b.at + b.size + glm::vec3(0.3f);
            if (glm::all(glm::greaterThan(p, lo)) && glm::all(glm::lessThan(p, hi))) return true;
        }
        return false;
    };
    for (int k = 0; k < 12 && inside(v.eye); ++k) v.eye.y += 1.0f;
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out, folder = content::courses::CourseFolder();
    int width = 1280, height = 720;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--folder" && i + 1 < argc) {
            folder = argv[++i];
        } else if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 16 || height < 16) {
                std::fprintf(stderr, "zarn-contactsheet: --size needs WIDTHxHEIGHT\n");
                return 2;
            }
        } else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "usage: zarn-contactsheet OUT_DIR [--folder DIR] [--size WxH] [NAME...]\n");
            return a == "--help" ? 0 : 2;
        } else if (out.empty()) {
            out = a;
        } else {
            names.push_back(a);
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: zarn-contactsheet OUT_DIR [--folder DIR] [--size WxH] [NAME...]\n");
        return 2;
    }
    std::filesystem::create_directories(out);
    engine::platform::Engine engine;
    engine::platform::Shell shell;
    engine::platform::Shell::Options options;
    options.headless = true;
    options.width = width;
    options.height = height;
    std::string error;
    if (!shell.Init(options, &error)) {
        std::fprintf(stderr, "zarn-contactsheet: %s\n", error.c_str());
        return 1;
    }
    engine::render::Renderer renderer;
    if (!renderer.Init(shell.glApi(), &error)) {
        std::fprintf(stderr, "zarn-contactsheet: renderer: %s\n", error.c_str());
        return 1;
    }
    for (const auto& p : content::courses::RegisterCourseTemplates(folder))
        std::fprintf(stderr, "%s\n", p.c_str());
    if (names.empty()) names = content::courses::RegisteredCourseNames();

    // All of them on one sheet too: a row per course, its three pictures side by side.
    constexpr int kScale = 4;
    const int thumbW = width / kScale, thumbH = height / kScale;
    engine::render::Image sheet;
    sheet.width = thumbW * 3;
    sheet.height = thumbH * static_cast<int>(names.size());
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height) * 4,
                      255);
    int written = 0;
    for (const std::string& name : names) {
        const auto def = content::courses::RegisteredCourse(name);
        if (!def) {
            std::fprintf(stderr, "zarn-contactsheet: no course %s\n", name.c_str());
            continue;
        }
        for (const auto& [suffix, view] :
             {std::pair{"start", Clear(*def, StartView(*def))}, std::pair{"mid", Clear(*def, MidView(*def))},
              std::pair{"finish", Clear(*def, FinishView(*def))}}) {
            engine.world().RegisterScene("Sheet", [&, view = view](engine::scene::World& world) {
                for (std::string_view pool :
                     {game::frame::PoolUtils::kPools, game::frame::PoolUtils::kSoundPool})
                    world.CreateObject(std::string(pool))
                        ->AddBehaviour<engine::pool::Pool>(std::string(pool));
                engine::scene::Templates::Instantiate(name);
                auto* figure = world.CreateObject("Figure");
                figure->transform().SetPosition(view.figure);
                figure->transform().LookAt(view.target);
                auto* r = figure->AddBehaviour<engine::render::ModelRenderer>();
                r->model = game::art::models::Character();
                r->material = game::art::SkinMaterial(0);
                auto* cam = world.CreateObject("Camera");
                cam->transform().SetPosition(view.eye);
                cam->transform().LookAt(view.target);
                cam->AddBehaviour<engine::render::Camera>();
            });
            engine.world().LoadSceneNow("Sheet");
            for (int i = 0; i < 2; ++i) {
                engine.Frame();
                renderer.Render(engine.world(), width, height);
            }
            const std::filesystem::path file = out / (name + "_" + suffix + ".png");
            const engine::render::Image picture = renderer.ReadPixels(width, height);
            Paste(sheet, picture, thumbW * (written % 3), thumbH * (written / 3), kScale);
            if (!engine::render::WritePng(file.string(), picture, &error)) {
                std::fprintf(stderr, "zarn-contactsheet: %s\n", error.c_str());
                return 1;
            }
            ++written;
        }
    }
    if (written > 0 && !engine::render::WritePng((out / "contact_sheet.png").string(), sheet, &error)) {
        std::fprintf(stderr, "zarn-contactsheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("%d pictures and contact_sheet.png in %s\n", written, out.string().c_str());
    return written > 0 ? 0 : 1;
}
