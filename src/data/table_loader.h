// Loads one configuration table: the text resource, its root object and each record in table
// order. A table that breaks its format is not loaded: the error names the table, the record
// (position and ID) and the column, and the load answers false.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"

class TableLoader {
  public:
    // `each` fills a record's derived columns and stores it; it may throw JsonError whose path
    // is the column (see Column).
    template <class Root, class Rec>
    static bool Load(const std::string& resource, std::string& jsonText, Root& root,
                     std::vector<Rec> Root::*list, const std::function<void(Rec&)>& each) {
        auto text = engine::Resources::LoadText(resource);
        if (!text) {
            engine::Debug::LogError(resource + ": table not found");
            return false;
        }
        jsonText = *text;
        engine::json::Json doc;
        try {
            doc = engine::json::Parse(jsonText);
        } catch (const engine::json::JsonError& e) {
            engine::Debug::LogError(resource + ": " + e.what());
            return false;
        }
        try {
            engine::json::Read(doc, root);
        } catch (const engine::json::JsonError& e) {
            engine::Debug::LogError(Describe(resource, doc, e));
            return false;
        }
        std::vector<Rec>& records = root.*list;
        for (size_t i = 0; i < records.size(); ++i) {
            try {
                each(records[i]);
            } catch (const engine::json::JsonError& e) {
                engine::Debug::LogError(
                    RecordError(resource, i, RecordId(records[i]), e.Path(), e.Reason()));
                return false;
            }
        }
        return true;
    }

    // Runs a column's parser, naming the column in any error it raises.
    template <class F>
    static auto Column(const char* column, const std::string& text, F parse) {
        try {
            return parse(text);
        } catch (const engine::json::JsonError& e) {
            throw engine::json::JsonError(column, e.Reason());
        }
    }

    static std::string RecordError(const std::string& table, size_t index, std::string id,
                                   const std::string& column, const std::string& reason);

  private:
    template <class Rec>
    static std::string RecordId(const Rec& r) {
        if constexpr (requires { r.ID; })
            return std::to_string(r.ID);
        else
            return "";
    }
    // Turns a mapping error ("stageData[3].Rank: ...") into table, record and column.
    static std::string Describe(const std::string& table, const engine::json::Json& doc,
                                const engine::json::JsonError& e);
};
