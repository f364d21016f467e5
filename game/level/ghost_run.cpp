/*
 * Turns a run into checksummed base64 text and back, replays it by time, and keeps the best one
 * per course in the preferences. Encode and Decode must handle the fields in the same order and
 * widths, through Writer and Reader. Decode verifies the checksum before it parses, then tests the
 * counts of checkpoints, states and samples against their caps before making room for them.
 * GhostStore goes through Decode both when loading and when comparing, so text it refuses does not
 * count as a best run.
 */
#include "game/level/ghost_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"
#include "engine/kit/movement_envelope.h"
#include "engine/prefs/store.h"
#include "game/save/zarn_save.h"

namespace game::level {

namespace {

// Layout (little-endian): "ZGH" version | level i32 | skin i32 | total f32 |
// checkpoints u16 + f32 each | states u8 + (u8 length + bytes) each |
// samples u32 + (3 f32, yaw u16, view u8, state u8) each | CRC-32 of all before it.
constexpr char kMagic[3] = {'Z', 'G', 'H'};
constexpr std::uint8_t kVersion = 1;
constexpr std::size_t kMaxSamples = 60 * 60 * 10;  // an hour at 10 a second
constexpr std::size_t kMaxCheckpoints = 64;
constexpr std::size_t kMaxStates = 32;

// Works a byte at a time from a table built on first use. Encode and Decode share it, so a change
// in its result would make ghosts already stored fail their check.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            // Shifts one bit out per round and folds in the reflected polynomial when that bit was
            // set.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

class Writer {
  public:
    // Copies memory as it lies, so numbers take the host's byte order; the little-endian layout
    // relies on a host of that order.
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        out_.insert(out_.end(), b, b + n);
    }
    void U8(std::uint8_t v) { out_.push_back(v); }
    void U16(std::uint16_t v) { Bytes(&v, 2); }
    void U32(std::uint32_t v) { Bytes(&v, 4); }
    void I32(std::int32_t v) { Bytes(&v, 4); }
    void F32(float v) { Bytes(&v, 4); }
    std::vector<std::uint8_t>& data() { return out_; }

  private:
    std::vector<std::uint8_t> out_;
};

class Reader {
  public:
    Reader(const std::uint8_t* p, std::size_t n) : p_(p), n_(n) {}
    bool Bytes(void* out, std::size_t n) {
        // Compared with what is left, not as at_ + n, so a large n cannot wrap. `at_` stays within
        // n_, and a refused read moves nothing.
        if (n > n_ - at_) return false;
        std::memcpy(out, p_ + at_, n);
        at_ += n;
        return true;
    }
    template <class T>
    bool Read(T& v) {
        return Bytes(&v, sizeof v);
    }
    std::size_t left() const { return n_ - at_; }

  private:
    const std::uint8_t* p_;
    std::size_t n_;
    std::size_t at_ = 0;
};

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(const std::vector<std::uint8_t>& in) {
    std::string out;
    out.reserve((in.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < in.size(); i += 3) {
        // Three bytes make 24 bits, cut into four characters of 6 bits. Absent bytes count as zero
        // and their characters become '=': the single byte 0x4D gives "TQ==".
        const std::uint32_t n = (std::uint32_t{in[i]} << 16) |
                                (i + 1 < in.size() ? std::uint32_t{in[i + 1]} << 8 : 0) |
                                (i + 2 < in.size() ? in[i + 2] : 0);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < in.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < in.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view in) {
    if (in.size() % 4 != 0) return std::nullopt;
    std::array<int, 256> value{};
    value.fill(-1);
    for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(kAlphabet[i])] = i;
    std::vector<std::uint8_t> out;
    out.reserve(in.size() / 4 * 3);
    for (std::size_t i = 0; i < in.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = in[i + static_cast<std::size_t>(k)];
            // Padding is accepted only as the third or fourth character of the last group. Once it
            // is seen, the branch below refuses any other character, so "TQ=A" fails.
            if (c == '=' && i + 4 == in.size() && k >= 2) {
                v[k] = 0;
                ++pad;
            } else if (pad > 0 || (v[k] = value[static_cast<unsigned char>(c)]) < 0) {
                return std::nullopt;
            }
        }
        const std::uint32_t n = (std::uint32_t(v[0]) << 18) | (std::uint32_t(v[1]) << 12) |
                                (std::uint32_t(v[2]) << 6) | std::uint32_t(v[3]);
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        // One '=' leaves two bytes of the group, two leave one.
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

float LerpYaw(float a, float b, float t) {
    // Brings the difference within half a turn so that the figure turns the short way: from 350 to
    // 10 it is -340, which becomes 20, and halfway is 360 rather than 180. The result may
    // therefore lie outside 0 to 360.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return a + d * t;
}

}  // namespace

GhostSample GhostRun::At(float seconds) const {
    if (samples.empty()) return {};
    // The whole part picks the sample and the fraction the way to the next: 0.27 s gives 2.7, so
    // samples 2 and 3 are blended at 0.7. Times below zero count as the start.
    const float f = std::max(0.0f, seconds) / kSampleSeconds;
    const auto i = static_cast<std::size_t>(f);
    // Also covers a run of a single sample, which has no neighbour to blend with.
    if (i + 1 >= samples.size()) return samples.back();
    const float t = f - static_cast<float>(i);
    const GhostSample& a = samples[i];
    const GhostSample& b = samples[i + 1];
    // View and state cannot be blended, so they come from the nearer sample; position and yaw are
    // overwritten below.
    GhostSample s = t < 0.5f ? a : b;
    s.position = glm::mix(a.position, b.position, t);
    s.yaw = LerpYaw(a.yaw, b.yaw, t);
    return s;
}

std::uint8_t GhostRun::StateIndex(const std::string& name) {
    auto it = std::find(states.begin(), states.end(), name);
    if (it != states.end()) return static_cast<std::uint8_t>(it - states.begin());
    // With the table full, a new name falls back to the first state, which keeps the index within
    // what Decode accepts.
    if (states.size() >= kMaxStates) return 0;
    // The stored length is one byte, hence at most 255 characters.
    states.push_back(name.substr(0, 255));
    return static_cast<std::uint8_t>(states.size() - 1);
}

std::string GhostRun::Encode() const {
    Writer w;
    w.Bytes(kMagic, 3);
    w.U8(kVersion);
    w.I32(level);
    w.I32(skinId);
    w.F32(totalSeconds);
    // Lists over their cap are cut here because Decode refuses a count above it.
    const std::size_t checkpoints = std::min(checkpointSeconds.size(), kMaxCheckpoints);
    w.U16(static_cast<std::uint16_t>(checkpoints));
    for (std::size_t i = 0; i < checkpoints; ++i) w.F32(checkpointSeconds[i]);
    const std::size_t stateCount = std::min(states.size(), kMaxStates);
    w.U8(static_cast<std::uint8_t>(stateCount));
    for (std::size_t i = 0; i < stateCount; ++i) {
        const std::size_t n = std::min<std::size_t>(states[i].size(), 255);
        w.U8(static_cast<std::uint8_t>(n));
        w.Bytes(states[i].data(), n);
    }
    const std::size_t count = std::min(samples.size(), kMaxSamples);
    w.U32(static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const GhostSample& s = samples[i];
        w.F32(s.position.x);
        w.F32(s.position.y);
        w.F32(s.position.z);
        // fmod keeps the sign, so negative angles are lifted by a turn before scaling to 16 bits:
        // -90 becomes 270 and is stored as 49151.
        float yaw = std::fmod(s.yaw, 360.0f);
        if (yaw < 0) yaw += 360.0f;
        w.U16(static_cast<std::uint16_t>(std::lround(yaw / 360.0f * 65535.0f)));
        w.U8(s.view);
        w.U8(s.state);
    }
    // The checksum is computed before its own four bytes are appended, so it covers just what
    // precedes it.
    w.U32(Crc32(w.data().data(), w.data().size()));
    return ToBase64(w.data());
}

std::optional<GhostRun> GhostRun::Decode(std::string_view text, int expectedLevel, std::string* why,
                                         float leastSeconds) {
    // `why` must point to a string: a refusal writes its reason there, while success leaves it
    // untouched.
    auto fail = [&](const char* reason) -> std::optional<GhostRun> {
        *why = reason;
        return std::nullopt;
    };
    const auto bytes = FromBase64(text);
    // Eight bytes are the checksum plus magic and version, so the subtraction below cannot wrap.
    if (!bytes || bytes->size() < 8) return fail("not ghost data");
    const std::size_t body = bytes->size() - 4;
    std::uint32_t crc = 0;
    std::memcpy(&crc, bytes->data() + body, 4);
    // Checked before any field is read, so damage is reported as such and not as a strange value.
    if (crc != Crc32(bytes->data(), body)) return fail("damaged (checksum)");
    Reader r(bytes->data(), body);
    char magic[3];
    std::uint8_t version = 0;
    if (!r.Bytes(magic, 3) || std::memcmp(magic, kMagic, 3) != 0) return fail("not ghost data");
    if (!r.Read(version) || version != kVersion) return fail("another format version");
    GhostRun run;
    std::uint16_t checkpoints = 0;
    if (!r.Read(run.level) || !r.Read(run.skinId) || !r.Read(run.totalSeconds) || !r.Read(checkpoints))
        return fail("truncated");
    if (run.level != expectedLevel) return fail("another course's ghost");
    if (!std::isfinite(run.totalSeconds) || run.totalSeconds <= 0 || checkpoints > kMaxCheckpoints)
        return fail("impossible values");
    // With the default of 0 this test cannot fail, since the time is already known to be positive.
    if (run.totalSeconds < leastSeconds) {
        char message[96];
        std::snprintf(message, sizeof message, "an impossible time for its course (%.2f s, at least %.2f s)",
                      static_cast<double>(run.totalSeconds), static_cast<double>(leastSeconds));
        *why = message;
        return std::nullopt;
    }
    run.checkpointSeconds.resize(checkpoints);
    for (float& t : run.checkpointSeconds)
        if (!r.Read(t) || !std::isfinite(t)) return fail("truncated");
    std::uint8_t stateCount = 0;
    if (!r.Read(stateCount) || stateCount > kMaxStates) return fail("impossible values");
    for (int i = 0; i < stateCount; ++i) {
        std::uint8_t n = 0;
        std::string name;
        if (!r.Read(n)) return fail("truncated");
        name.resize(n);
        if (!r.Bytes(name.data(), n)) return fail("truncated");
        run.states.push_back(std::move(name));
    }
    std::uint32_t count = 0;
    // A sample takes 16 bytes: 12 of position, 2 of yaw, 1 each of view and state. The count must
    // account for exactly what is left, so the unchecked reads in the loop below cannot run short.
    // The ull factor keeps the product from wrapping in 32 bits.
    if (!r.Read(count) || count > kMaxSamples || count * 16ull != r.left()) return fail("truncated");
    run.samples.resize(count);
    for (GhostSample& s : run.samples) {
        std::uint16_t yaw = 0;
        r.Read(s.position.x);
        r.Read(s.position.y);
        r.Read(s.position.z);
        r.Read(yaw);
        r.Read(s.view);
        r.Read(s.state);
        if (!std::isfinite(s.position.x) || !std::isfinite(s.position.y) || !std::isfinite(s.position.z))
            return fail("impossible values");
        s.yaw = static_cast<float>(yaw) / 65535.0f * 360.0f;
        // An index past the table falls back to the first state. With no states there is nothing
        // to fall back to, so the index stays and users must test it.
        if (s.state >= run.states.size() && !run.states.empty()) s.state = 0;
    }
    return run;
}

// The longest text Encode writes (base64 of the largest run) fits the store's cap for a ghost.
static_assert((3 + 1 + 4 + 4 + 4 + 2 + kMaxCheckpoints * 4 + 1 + kMaxStates * 256 + 4 + kMaxSamples * 16 + 4 +
               2) / 3 *
                      4 <=
                  frame::ZarnSave::kGhostCap,
              "a ghost of an hour must fit its cap");

std::string GhostStore::Key(int level) {
    return std::string(frame::ZarnSave::kGhostKeyPrefix) + std::to_string(level);
}

float GhostStore::LeastSeconds(const glm::vec3& start, const glm::vec3& finish) {
    constexpr float kSlack = 0.5f;
    // Height is left out, so a drop or climb between start and finish does not raise the bound.
    const glm::vec2 ground(finish.x - start.x, finish.z - start.z);
    return glm::length(ground) / engine::kit::envelope::kSprintSpeed * kSlack;
}

std::optional<GhostRun> GhostStore::Load(int level, float leastSeconds) {
    auto& prefs = engine::prefs::Store::Get();
    const std::string key = Key(level);
    if (!prefs.HasKey(key)) return std::nullopt;
    std::string why;
    auto run = GhostRun::Decode(prefs.GetString(key), level, &why, leastSeconds);
    if (!run) {
        engine::core::Log("[Ghost] - the ghost of course " + std::to_string(level) + " is dropped: " + why);
        // Removing the entry means the same refusal is not logged again at the next load, and the
        // next finished run is stored without a rival.
        prefs.DeleteKey(key);
    }
    return run;
}

bool GhostStore::SaveIfBetter(const GhostRun& run) {
    // Written as a negation so that a NaN time is refused too.
    if (run.samples.empty() || !(run.totalSeconds > 0)) return false;
    auto& prefs = engine::prefs::Store::Get();
    const std::string key = Key(run.level);
    if (prefs.HasKey(key)) {
        std::string why;
        const auto stored = GhostRun::Decode(prefs.GetString(key), run.level, &why);
        // A tie keeps the older ghost. A stored text that Decode refuses does not count, and the
        // new run replaces it.
        if (stored && stored->totalSeconds <= run.totalSeconds) return false;
    }
    prefs.SetString(key, run.Encode());
    return true;
}

}  // namespace game::level
