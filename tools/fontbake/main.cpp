// The font baker: turns the game's TrueType font into the distance atlas (grey PNG) and its
// metrics (JSON) the game loads, so that no start pays for the bake. Deterministic: the same
// files, byte for byte, on every run. Given the string tables, it also fails when a letter
// any of them uses has no glyph in the atlas, so a translation can never show a blank box.
//   zarn_fontbake FONT.ttf OUTPUT_FOLDER [TABLE.json...]
#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/json_input.h"
#include "engine/render/font.h"

namespace {

using engine::render::Font;

// Every text of a string table has all its letters in the font; else prints FILE: KEY: REASON.
bool CheckTable(const Font& font, const std::string& file) {
    std::string error;
    auto text = engine::core::ReadTextFile(file, std::size_t{1} << 20, &error);
    std::optional<nlohmann::json> doc;
    if (text) doc = engine::core::ParseJson(*text, {}, &error);
    if (!doc || !doc->is_object() || !doc->contains("strings") || !(*doc)["strings"].is_object()) {
        std::fprintf(stderr, "%s: strings: %s\n", file.c_str(),
                     error.empty() ? "not a string table" : error.c_str());
        return false;
    }
    bool ok = true;
    auto check = [&](const std::string& key, const std::string& value) {
        for (std::size_t i = 0; i < value.size();) {
            const std::uint32_t cp = engine::render::NextCodepoint(value, i);
            if (cp == '\n' || font.Has(cp)) continue;
            std::fprintf(stderr, "%s: %s: no glyph for U+%04X in the font atlas\n", file.c_str(), key.c_str(),
                         static_cast<unsigned>(cp));
            ok = false;
        }
    };
    for (const auto& [key, value] : (*doc)["strings"].items())
        if (value.is_string()) check("strings." + key, value.get<std::string>());
    if (auto l = doc->find("language"); l != doc->end() && l->is_object())
        for (const char* field : {"name", "grouping", "date", "time"})
            if (l->contains(field) && (*l)[field].is_string())
                check(std::string("language.") + field, (*l)[field].get<std::string>());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zarn_fontbake FONT.ttf OUTPUT_FOLDER [TABLE.json...]\n");
        return 2;
    }
    const std::filesystem::path root = argv[2];
    Font font;
    std::string error;
    if (!font.Bake(argv[1], &error)) {
        std::fprintf(stderr, "zarn_fontbake: %s\n", error.c_str());
        return 1;
    }
    bool ok = true;
    for (int i = 3; i < argc; ++i) ok = CheckTable(font, argv[i]) && ok;
    if (!ok) return 1;
    if (!font.Save(root / Font::kAtlasAsset, root / Font::kMetricsAsset, &error)) {
        std::fprintf(stderr, "zarn_fontbake: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
