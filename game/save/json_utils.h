#pragma once
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace game::frame {

// A stored record: a struct whose static VisitMembers(self, visit) calls visit(name, field)
// for each member, in the order the JSON holds them. That one list drives both writing and
// reading, so names and order cannot drift apart.
template <class T>
concept JsonRecord = requires(T& record) {
    T::VisitMembers(record, [](const char*, auto&) {});
};

// Converts records to and from compact JSON text.
//   Writing: members in their listed order, no whitespace; an empty optional is left out.
//   Reading never throws and never fails half-way: an absent member, or one of the wrong JSON
//   type, leaves the field at its default (a list reads as empty, a nested record as fresh);
//   a list element of the wrong type is skipped; numbers outside the 32-bit range are clamped
//   and fractions cut towards zero. Only text that is not a JSON object is refused.
class JsonUtils {
  public:
    using Json = nlohmann::ordered_json;

    // Written straight to text: the same bytes as ToJson(value).dump(), without building the
    // tree first, since every change of the save document writes the whole of it.
    template <JsonRecord T>
    static std::string ExportDataString(const T& value) {
        std::string out;
        out.reserve(1024);
        Append(out, value);
        return out;
    }

    template <JsonRecord T>
    static std::optional<T> ParserDataFromJsonString(std::string_view text) {
        std::optional<Json> json = ParseObject(text);
        if (!json) return std::nullopt;
        T value{};
        Read(*json, value);
        return value;
    }

    template <JsonRecord T>
    static Json ToJson(const T& record) {
        Json out = Json::object();
        T::VisitMembers(record, [&](const char* name, const auto& field) { WriteMember(out, name, field); });
        return out;
    }

    // The parsed text when it is a JSON object nested no deeper than the documents we write
    // allow for; otherwise none.
    static std::optional<Json> ParseObject(std::string_view text);

  private:
    static Json ToJson(int value) { return value; }
    static Json ToJson(bool value) { return value; }
    template <class T>
    static Json ToJson(const std::vector<T>& list) {
        Json out = Json::array();
        for (const T& item : list) out.push_back(ToJson(item));
        return out;
    }
    template <class T>
    static void WriteMember(Json& out, const char* name, const T& field) {
        out.emplace(name, ToJson(field));
    }
    template <class T>
    static void WriteMember(Json& out, const char* name, const std::optional<T>& field) {
        if (field) out.emplace(name, ToJson(*field));
    }

    static void Append(std::string& out, int value);
    static void Append(std::string& out, bool value) { out += value ? "true" : "false"; }
    template <class T>
    static void Append(std::string& out, const std::vector<T>& list) {
        out += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) out += ',';
            Append(out, list[i]);
        }
        out += ']';
    }
    template <JsonRecord T>
    static void Append(std::string& out, const T& record) {
        out += '{';
        bool first = true;
        T::VisitMembers(record,
                        [&](const char* name, const auto& field) { AppendMember(out, first, name, field); });
        out += '}';
    }
    // Member names are our own identifiers: plain ASCII that needs no escaping.
    template <class T>
    static void AppendMember(std::string& out, bool& first, const char* name, const T& field) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += name;
        out += "\":";
        Append(out, field);
    }
    template <class T>
    static void AppendMember(std::string& out, bool& first, const char* name, const std::optional<T>& field) {
        if (field) AppendMember(out, first, name, *field);
    }

    static bool Accepts(const Json& json, const int*) { return json.is_number(); }
    static bool Accepts(const Json& json, const bool*) { return json.is_boolean(); }
    template <class T>
    static bool Accepts(const Json& json, const std::vector<T>*) {
        return json.is_array();
    }
    template <JsonRecord T>
    static bool Accepts(const Json& json, const T*) {
        return json.is_object();
    }
    template <class T>
    static bool Accepts(const Json& json) {
        return Accepts(json, static_cast<const T*>(nullptr));
    }

    static void Read(const Json& json, int& out);
    static void Read(const Json& json, bool& out) { out = json.get<bool>(); }
    template <class T>
    static void Read(const Json& json, std::vector<T>& out) {
        out.clear();
        out.reserve(json.size());
        for (const Json& item : json) {
            if (!Accepts<T>(item)) continue;
            T value{};
            Read(item, value);
            out.push_back(std::move(value));
        }
    }
    template <JsonRecord T>
    static void Read(const Json& json, T& record) {
        T::VisitMembers(record, [&](const char* name, auto& field) {
            auto it = json.find(name);
            if (it != json.end()) ReadMember(*it, field);
        });
    }
    template <class T>
    static void ReadMember(const Json& json, T& field) {
        if (Accepts<T>(json)) Read(json, field);
    }
    template <class T>
    static void ReadMember(const Json& json, std::optional<T>& field) {
        if (!Accepts<T>(json)) return;
        T value{};
        Read(json, value);
        field = std::move(value);
    }
};

}  // namespace game::frame
