#include "platform/ad_result.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace {

std::optional<AdResult> Refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return std::nullopt;
}

// A text field: absent and null read as empty; any other kind of value breaks the message.
bool ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Parses the text and notes whether an object names a key twice: the parser keeps the last
// value of such a key, so {"code":3,"code":0} would read as a success.
nlohmann::json ParseNotingDuplicates(std::string_view text, bool& duplicate) {
    std::vector<std::set<std::string>> open;  // the keys of each object being read
    duplicate = false;
    auto note = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) {
            open.emplace_back();
        } else if (event == Event::object_end) {
            if (!open.empty()) open.pop_back();
        } else if (event == Event::key && !open.empty()) {
            if (!open.back().insert(parsed.get<std::string>()).second) duplicate = true;
        }
        return true;
    };
    return nlohmann::json::parse(text.begin(), text.end(), note, false);
}

}  // namespace

std::optional<AdResult> AdResult::Parse(std::string_view text, std::string* why) {
    bool duplicate = false;
    nlohmann::json j = ParseNotingDuplicates(text, duplicate);
    if (j.is_discarded()) return Refuse(why, "not valid JSON");
    if (duplicate) return Refuse(why, "a key appears twice");
    if (!j.is_object()) return Refuse(why, "not a JSON object");
    auto code = j.find("code");
    if (code == j.end()) return Refuse(why, "no code");
    if (!code->is_number_integer()) return Refuse(why, "code is not an integer");
    // Unsigned values above the signed range read as negative through get<int64_t>.
    if (code->is_number_unsigned() &&
        code->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return Refuse(why, "code out of range");
    int64_t value = code->get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return Refuse(why, "code out of range");
    AdResult r;
    r.code = static_cast<int>(value);
    if (!ReadText(j, "type", r.type) || !ReadText(j, "agent", r.agent) ||
        !ReadText(j, "positionName", r.positionName))
        return Refuse(why, "a text field holds another kind of value");
    return r;
}
