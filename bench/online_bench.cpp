// Main-thread costs of the online utilities: what a frame pays for requests in flight, for
// building query strings, and what decoding a downloaded picture would cost a frame if it
// were not done on the web worker.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "engine/platform/engine.h"
#include "engine/render/image_file.h"
#include "game/online/http_client_main.h"
#include "services/web/fake_web_client.h"

namespace {

using game::online::HTTPClientMain;
using game::online::HTTPData;

// One frame with 100 requests waiting for their answers; reported per request.
void BM_FrameWithRequestsInFlight(benchmark::State& state) {
    engine::platform::Engine engine;
    engine.world().RegisterScene("B", [](engine::scene::World&) {});
    engine.world().LoadSceneNow("B");
    services::web::FakeWebClient client;  // never answers
    services::web::WebClient::SetCurrent(&client);
    services::web::PollEachFrame(engine);
    constexpr int kRequests = 100;
    for (int i = 0; i < kRequests; ++i) HTTPClientMain::Instance()->GETFullUrl("http://example.invalid/");
    for (auto _ : state) engine.Frame();
    state.SetItemsProcessed(state.iterations() * kRequests);
}
BENCHMARK(BM_FrameWithRequestsInFlight);

void BM_GenerateURL(benchmark::State& state) {
    const auto data = HTTPData::CreateData({"player", "level", "time", "deaths", "name", "note"},
                                           {"1234567", "42", "93.25", "7", "Zoë ✓", "a & b = c"});
    for (auto _ : state) benchmark::DoNotOptimize(HTTPData::GenerateURL(data));
}
BENCHMARK(BM_GenerateURL);

void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

// A square picture of the given side with a deterministic pattern (noise defeats PNG's filters).
std::string Picture(int side, bool jpeg) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4);
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        rgba[i] = (i % 4 == 3) ? 255 : static_cast<std::uint8_t>((i / 4 % side) + (seed >> 28));
    }
    std::string out;
    if (jpeg) {
        stbi_write_jpg_to_func(&Append, &out, side, side, 4, rgba.data(), 90);
    } else {
        stbi_write_png_to_func(&Append, &out, side, side, 4, rgba.data(), side * 4);
    }
    return out;
}

void BM_DecodePicture(benchmark::State& state) {
    const std::string bytes = Picture(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        engine::render::Image image;
        engine::render::DecodeImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), image);
        benchmark::DoNotOptimize(image.rgba.data());
    }
}
BENCHMARK(BM_DecodePicture)
    ->ArgNames({"side", "jpeg"})
    ->ArgsProduct({{256, 512, 1024}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
