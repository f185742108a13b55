/*
 * Words the log message for a table that breaks its format: Describe cuts a mapping error's path
 * into list, index and column, finds the record's ID in the parsed document and passes the parts
 * to RecordError, which Load also calls directly when a derived column fails.
 */
#include "data/table_loader.h"

#include <cstdlib>

std::string TableLoader::RecordError(const std::string& table, size_t index, std::string id,
                                     const std::string& column, const std::string& reason) {
    std::string out = table + ": record " + std::to_string(index);
    if (!id.empty()) out += " (ID " + id + ")";
    if (!column.empty()) out += ", column " + column;
    return out + ": " + reason;
}

std::string TableLoader::Describe(const std::string& table, const engine::json::Json& doc,
                                  const engine::json::JsonError& e) {
    // The path reads list[index].column...; anything shorter is an error of the root.
    const std::string& path = e.Path();
    size_t open = path.find('[');
    size_t close = path.find(']', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos)
        return table + ": " + std::string(e.what());
    std::string list = path.substr(0, open);
    size_t index = std::strtoul(path.c_str() + open + 1, nullptr, 10);
    // Skips "]." after the index: in stageData[3].Rank the bracket is at 11, so the column starts
    // at 13; a path ending at the bracket names no column.
    std::string column = close + 1 < path.size() ? path.substr(close + 2) : std::string();
    std::string id;
    if (doc.is_object() && doc.contains(list) && doc[list].is_array() && index < doc[list].size()) {
        const auto& rec = doc[list][index];
        // dump() accepts an ID of any JSON type, so a wrongly typed ID still gets reported.
        if (rec.is_object() && rec.contains("ID")) id = rec["ID"].dump();
    }
    return RecordError(table, index, id, column, e.Reason());
}
