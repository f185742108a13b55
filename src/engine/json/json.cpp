/*
 * Wraps the JSON library's parsing and printing, and builds the field paths that JsonError
 * carries.
 */
#include "engine/json/json.h"

namespace engine::json {

Json Parse(std::string_view text) {
    // Plain char may be signed, so the bytes are cast before comparing with values above 127.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw JsonError("", std::string("bad JSON: ") + e.what());
    }
}

std::string Dump(const Json& j) {
    // Invalid UTF-8 is replaced by a substitute character instead of throwing.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace detail {
void Fail(const std::string& path, const std::string& what) {
    throw JsonError(path, what);
}
// Paths grow from the inside out as errors are rethrown: "ID" becomes "[2].ID", then "List[2].ID".
std::string Prefix(const std::string& key, const JsonError& e) {
    if (e.Path().empty()) return key;
    return e.Path()[0] == '[' ? key + e.Path() : key + "." + e.Path();
}
std::string Prefix(size_t index, const JsonError& e) {
    std::string p = "[" + std::to_string(index) + "]";
    if (e.Path().empty()) return p;
    return e.Path()[0] == '[' ? p + e.Path() : p + "." + e.Path();
}
}  // namespace detail

}  // namespace engine::json
