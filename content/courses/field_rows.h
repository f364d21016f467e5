#pragma once
// The reading and writing of a course file's records from tables of their fields.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/courses/course_file.h"

namespace content::courses::field_rows {

using Json = nlohmann::ordered_json;

// Limits every field shares: far above any course we make, low enough that a hostile or
// mistaken file cannot exhaust memory or time.
inline constexpr double kReach = 10000.0;       // any coordinate, in blocks
inline constexpr double kNumberReach = 1.0e6;   // any other number
inline constexpr std::size_t kMaxList = 20000;  // elements of any one list
inline constexpr std::size_t kMaxTextLength = 200;

// Walks one JSON object, reading fields by name and remembering which were read, so that
// any field left over is reported as unknown.
class Fields {
  public:
    Fields(const Json& object, std::string path, const std::string& source, CourseErrors& errors)
        : object_(object), path_(std::move(path)), source_(source), errors_(errors) {
        if (!object_.is_object()) Fail("", "expected an object");
    }
    ~Fields() {
        if (!object_.is_object()) return;
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (!read_.count(it.key())) Fail(it.key(), "unknown field");
    }
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    const Json* Get(const std::string& name, bool required) {
        read_.insert(name);
        if (!object_.is_object()) return nullptr;
        auto it = object_.find(name);
        if (it == object_.end()) {
            if (required) Fail(name, "missing");
            return nullptr;
        }
        return &*it;
    }

    float Number(const std::string& name, float fallback, bool required = false) {
        const Json* v = Get(name, required);
        if (!v) return fallback;
        if (!v->is_number() || !(std::abs(v->get<double>()) <= kNumberReach)) {
            Fail(name, "expected a number between -1000000 and 1000000");
            return fallback;
        }
        return v->get<float>();
    }

    int Int(const std::string& name, int fallback, bool required = false) {
        const Json* v = Get(name, required);
        if (!v) return fallback;
        if (!v->is_number_integer() ||
            (v->is_number_unsigned() && v->get<std::uint64_t>() > std::numeric_limits<int>::max()) ||
            v->get<std::int64_t>() < std::numeric_limits<int>::min() ||
            v->get<std::int64_t>() > std::numeric_limits<int>::max()) {
            Fail(name, "expected a whole number");
            return fallback;
        }
        return v->get<int>();
    }

    bool Bool(const std::string& name, bool fallback) {
        const Json* v = Get(name, false);
        if (!v) return fallback;
        if (!v->is_boolean()) {
            Fail(name, "expected true or false");
            return fallback;
        }
        return v->get<bool>();
    }

    std::string String(const std::string& name, const std::string& fallback, bool required = false) {
        const Json* v = Get(name, required);
        if (!v) return fallback;
        if (!v->is_string()) {
            Fail(name, "expected a text");
            return fallback;
        }
        if (v->get_ref<const std::string&>().size() > kMaxTextLength) {
            Fail(name, "longer than " + std::to_string(kMaxTextLength) + " characters");
            return fallback;
        }
        return v->get<std::string>();
    }

    glm::vec3 Vec3(const std::string& name, glm::vec3 fallback, bool required = false) {
        const Json* v = Get(name, required);
        if (!v) return fallback;
        auto inReach = [](const Json& n) { return n.is_number() && std::abs(n.get<double>()) <= kReach; };
        if (!v->is_array() || v->size() != 3 || !inReach((*v)[0]) || !inReach((*v)[1]) || !inReach((*v)[2])) {
            Fail(name, "expected three numbers [x, y, z] between -10000 and 10000");
            return fallback;
        }
        return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
    }

    std::optional<glm::vec3> OptionalVec3(const std::string& name) {
        if (!object_.is_object() || !object_.contains(name)) {
            read_.insert(name);
            return std::nullopt;
        }
        return Vec3(name, glm::vec3(0.0f));
    }

    // Calls `each(element, path)` for every element of an array field.
    template <class F>
    void Array(const std::string& name, F&& each) {
        const Json* v = Get(name, false);
        if (!v) return;
        if (!v->is_array()) {
            Fail(name, "expected a list");
            return;
        }
        if (v->size() > kMaxList) {
            Fail(name, "has " + std::to_string(v->size()) + " elements, at most " + std::to_string(kMaxList));
            return;
        }
        for (std::size_t i = 0; i < v->size(); ++i) each((*v)[i], Path(name) + "[" + std::to_string(i) + "]");
    }

    // The reader of an object inside this one, reporting to the same file.
    Fields Child(const Json& object, std::string path) const {
        return Fields(object, std::move(path), source_, errors_);
    }

    std::string Path(const std::string& name) const { return path_.empty() ? name : path_ + "." + name; }

    void Fail(const std::string& name, const std::string& reason) {
        const std::string field = name.empty() ? (path_.empty() ? "(file)" : path_) : Path(name);
        errors_.messages.push_back(source_ + ": " + field + ": " + reason);
    }

  private:
    const Json& object_;
    std::string path_;
    const std::string& source_;
    CourseErrors& errors_;
    std::set<std::string> read_;
};

// Three decimals of a setting: a file reads 2.8, not the float's 2.799999952316284.
inline double R(float x) {
    return std::round(static_cast<double>(x) * 1000.0) / 1000.0;
}

inline Json Vec(const glm::vec3& v) {
    auto r = [](float x) { return std::round(x * 1000.0f) / 1000.0f; };
    return Json::array({r(v.x), r(v.y), r(v.z)});
}

// How a field is kept: required when read, left out of the file while it holds the default,
// written with three decimals.
enum FieldFlags : unsigned { kRequired = 1u, kOmitDefault = 2u, kRounded = 4u };

// One field of a record: its name, how it is read (with its check) and how it is written. The
// reader and the writer both walk a record's table, so a field cannot be known to one only.
template <class T>
struct FieldRow {
    const char* name;
    void (*read)(Fields&, const char*, T&);
    void (*write)(Json&, const char*, const T&);
    void (*check)(Fields&, const T&) = nullptr;
};

template <class T, std::size_t N>
void ReadRows(Fields& f, const std::array<FieldRow<T>, N>& rows, T& record) {
    for (const FieldRow<T>& row : rows) {
        row.read(f, row.name, record);
        if (row.check) row.check(f, record);
    }
}

template <class T, std::size_t N>
Json WriteRows(const std::array<FieldRow<T>, N>& rows, const T& record) {
    Json j = Json::object();
    for (const FieldRow<T>& row : rows) row.write(j, row.name, record);
    return j;
}

template <class T, auto M>
using MemberOf = std::remove_cvref_t<decltype(std::declval<T&>().*M)>;

// A plain field: a number, whole number, switch, text, point or optional point.
template <class T, auto M, unsigned kFlags = 0>
constexpr FieldRow<T> Item(const char* name, void (*check)(Fields&, const T&) = nullptr) {
    using V = MemberOf<T, M>;
    return {name,
            [](Fields& f, const char* n, T& o) {
                const bool required = kFlags & kRequired;
                if constexpr (std::is_same_v<V, glm::vec3>)
                    o.*M = f.Vec3(n, o.*M, required);
                else if constexpr (std::is_same_v<V, std::optional<glm::vec3>>)
                    o.*M = f.OptionalVec3(n);
                else if constexpr (std::is_same_v<V, float>)
                    o.*M = f.Number(n, o.*M, required);
                else if constexpr (std::is_same_v<V, int>)
                    o.*M = f.Int(n, o.*M, required);
                else if constexpr (std::is_same_v<V, bool>)
                    o.*M = f.Bool(n, o.*M);
                else
                    o.*M = f.String(n, o.*M, required);
            },
            [](Json& j, const char* n, const T& o) {
                if ((kFlags & kOmitDefault) && o.*M == T{}.*M) return;
                if constexpr (std::is_same_v<V, glm::vec3>)
                    j[n] = Vec(o.*M);
                else if constexpr (std::is_same_v<V, std::optional<glm::vec3>>)
                    j[n] = Vec(*(o.*M));
                else if constexpr (std::is_same_v<V, float>)
                    j[n] = (kFlags & kRounded) ? Json(R(o.*M)) : Json(o.*M);
                else
                    j[n] = o.*M;
            },
            check};
}

// One of a few names, stored as an enum in the names' order.
template <class T, auto M, const auto& kNames>
constexpr FieldRow<T> Choice(const char* name) {
    using E = MemberOf<T, M>;
    return {
        name,
        [](Fields& f, const char* n, T& o) {
            const E fallback = T{}.*M;
            const std::string s = f.String(n, kNames[static_cast<std::size_t>(fallback)]);
            o.*M = fallback;
            for (std::size_t i = 0; i < kNames.size(); ++i)
                if (s == kNames[i]) {
                    o.*M = static_cast<E>(i);
                    return;
                }
            std::string expected = "expected ";
            for (std::size_t i = 0; i < kNames.size(); ++i)
                expected += (i == 0 ? "" : i + 1 == kNames.size() ? " or " : ", ") + std::string(kNames[i]);
            f.Fail(n, expected);
        },
        [](Json& j, const char* n, const T& o) { j[n] = kNames[static_cast<std::size_t>(o.*M)]; }};
}

// The fields of a member record, read and written as if they were the owner's own.
template <class T, auto M, const auto& kRows>
constexpr FieldRow<T> Inline() {
    return {"", [](Fields& f, const char*, T& o) { ReadRows(f, kRows, o.*M); },
            [](Json& j, const char*, const T& o) {
                const Json inner = WriteRows(kRows, o.*M);
                for (auto it = inner.begin(); it != inner.end(); ++it) j[it.key()] = *it;
            }};
}

// A list of records, each an object of its table's fields.
template <class T, auto M, const auto& kRows, unsigned kFlags = 0>
constexpr FieldRow<T> List(const char* name) {
    return {name,
            [](Fields& f, const char* n, T& o) {
                f.Array(n, [&](const Json& j, const std::string& path) {
                    Fields e = f.Child(j, path);
                    typename MemberOf<T, M>::value_type item;
                    ReadRows(e, kRows, item);
                    (o.*M).push_back(item);
                });
            },
            [](Json& j, const char* n, const T& o) {
                if ((kFlags & kOmitDefault) && (o.*M).empty()) return;
                Json list = Json::array();
                for (const auto& item : o.*M) list.push_back(WriteRows(kRows, item));
                j[n] = list;
            }};
}

// A list of points, each an object {"at": [x, y, z]}.
template <class T, auto M>
constexpr FieldRow<T> Points(const char* name) {
    return {name,
            [](Fields& f, const char* n, T& o) {
                f.Array(n, [&](const Json& j, const std::string& path) {
                    Fields e = f.Child(j, path);
                    (o.*M).push_back(e.Vec3("at", {}, true));
                });
            },
            [](Json& j, const char* n, const T& o) {
                Json list = Json::array();
                for (const glm::vec3& p : o.*M) list.push_back(Json{{"at", Vec(p)}});
                j[n] = list;
            }};
}

// A record that may be there or not.
template <class T, auto M, const auto& kRows>
constexpr FieldRow<T> Object(const char* name) {
    return {name,
            [](Fields& f, const char* n, T& o) {
                if (const Json* j = f.Get(n, false)) {
                    Fields e = f.Child(*j, f.Path(n));
                    typename MemberOf<T, M>::value_type record;
                    ReadRows(e, kRows, record);
                    o.*M = record;
                }
            },
            [](Json& j, const char* n, const T& o) {
                if (o.*M) j[n] = WriteRows(kRows, *(o.*M));
            }};
}
}  // namespace content::courses::field_rows
