/*
 * Turns the compound text columns of the tables into typed lists. Split cuts the text into views,
 * RecordList or a plain-list loop walks the pieces, and ParseNumber converts each field. Record
 * lists pass over a piece with the wrong field count, while plain lists parse each piece and so
 * throw on an empty one. Nothing is kept between calls, and a throw abandons the whole column, not
 * just the bad piece.
 */
#include "data/compound_column.h"

#include <charconv>
#include <string>

#include "engine/json/json.h"

namespace {

using DataStruct::GiftPakageItems;
using DataStruct::RewardStruct;
using DataStruct::SevenDayReward;
using DataStruct::StageReward;
using DataStruct::StageTime;
using DataStruct::WeightType;

std::string_view Trim(std::string_view s) {
    while (!s.empty() &&
           (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Quotes the field as it was given, before trimming. Being noreturn, it lets ParseNumber run on to
// its return with only good values.
[[noreturn]] void Bad(std::string_view what, std::string_view field) {
    throw engine::json::JsonError(
        "", "expected " + std::string(what) + ", found \"" + std::string(field) + "\"");
}

template <class N>
N ParseNumber(std::string_view field, std::string_view what) {
    // std::from_chars skips no leading whitespace and refuses a plus sign, so both are removed
    // first.
    std::string_view s = Trim(field);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    N v{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check refuses leftovers: "12x" stops at the x, and "3.5" read as an int stops at the
    // point. A value out of range for N sets ec and is refused as well.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) Bad(what, field);
    return v;
}

// Splits at ";" then "|", keeping the pieces of exactly `count` fields.
template <class Rec, class Fill>
std::vector<Rec> RecordList(std::string_view text, size_t count, Fill fill) {
    std::vector<Rec> out;
    // For count 2, "5|10;6|20;" splits into "5|10", "6|20" and "". The last has one field, so the
    // trailing separator adds no record. Empty text gives an empty list the same way, which holds
    // because each caller asks for at least two fields.
    for (std::string_view piece : CompoundColumn::Split(text, ';')) {
        auto fields = CompoundColumn::Split(piece, '|');
        if (fields.size() != count) continue;
        Rec r{};
        fill(r, fields);
        out.push_back(r);
    }
    return out;
}

using Fields = std::vector<std::string_view>;

}  // namespace

// Returns at least one piece, even for empty text, and keeps empty pieces: "1||2" gives "1", ""
// and "2". The pieces are views into the caller's text, which must outlive them.
std::vector<std::string_view> CompoundColumn::Split(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t p = text.find(separator, start);
        if (p == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, p - start));
        // After a trailing separator start equals the text's length, which substr accepts and
        // answers with an empty last piece.
        start = p + 1;
    }
}

int CompoundColumn::ParseInt(std::string_view field) {
    return ParseNumber<int>(field, "a whole number");
}
int64_t CompoundColumn::ParseLong(std::string_view field) {
    return ParseNumber<int64_t>(field, "a whole number");
}
float CompoundColumn::ParseFloat(std::string_view field) {
    return ParseNumber<float>(field, "a decimal number");
}

std::vector<StageTime> CompoundColumn::StringToListByTime(std::string_view text) {
    return RecordList<StageTime>(text, 5, [](StageTime& r, const Fields& f) {
        r._people_number = ParseInt(f[0]);
        r._salvation_number = ParseInt(f[1]);
        r._is_boss = ParseInt(f[2]);
        r._time = ParseInt(f[3]);
        // The wait time is the one field that may have a fraction: "10|3|0|60|1.5" parses,
        // "10|3|0|60.5|1" throws.
        r._wait_time = ParseFloat(f[4]);
    });
}

std::vector<WeightType> CompoundColumn::StringToListByWeight(std::string_view text) {
    return RecordList<WeightType>(text, 2, [](WeightType& r, const Fields& f) {
        r._type = ParseInt(f[0]);
        r._weight = ParseInt(f[1]);
    });
}

std::vector<RewardStruct> CompoundColumn::StringToListByReward(std::string_view text) {
    return RecordList<RewardStruct>(text, 2, [](RewardStruct& r, const Fields& f) {
        r._type = static_cast<DataStruct::RewardType>(ParseInt(f[0]));
        // ParseLong takes amounts past the int range, such as 3000000000, where ParseInt would
        // throw.
        r._number = ParseLong(f[1]);
    });
}

std::vector<StageReward> CompoundColumn::StingToByWeight(std::string_view text) {
    return RecordList<StageReward>(text, 2, [](StageReward& r, const Fields& f) {
        r._score = ParseInt(f[0]);
        r._chest_id = ParseInt(f[1]);
    });
}

std::vector<GiftPakageItems> CompoundColumn::StringToList(std::string_view text) {
    return RecordList<GiftPakageItems>(text, 3, [](GiftPakageItems& r, const Fields& f) {
        r.type = ParseInt(f[0]);
        r.number = ParseInt(f[1]);
        r.id = ParseInt(f[2]);
    });
}

std::vector<SevenDayReward> CompoundColumn::StringToListBySevenDay(std::string_view text) {
    return RecordList<SevenDayReward>(text, 3, [](SevenDayReward& r, const Fields& f) {
        r.level = ParseInt(f[0]);
        r.type = ParseInt(f[1]);
        r.weight = ParseInt(f[2]);
    });
}

std::vector<int> CompoundColumn::StringToListByInt(std::string_view text) {
    std::vector<int> out;
    // Needed because Split gives one empty piece for empty text, which ParseInt would refuse.
    if (Trim(text).empty()) return out;
    for (std::string_view piece : Split(text, '|')) out.push_back(ParseInt(piece));
    return out;
}

std::vector<float> CompoundColumn::StringToListByFloat(std::string_view text) {
    std::vector<float> out;
    if (Trim(text).empty()) return out;
    for (std::string_view piece : Split(text, '|')) out.push_back(ParseFloat(piece));
    return out;
}

std::vector<std::vector<int>> CompoundColumn::StringToListByIntList(std::string_view text) {
    std::vector<std::vector<int>> out;
    if (Trim(text).empty()) return out;
    // "1|2;3" becomes {{1, 2}, {3}}. Unlike in the record lists, a trailing ";" throws here, since
    // its empty group still holds one empty piece to parse.
    for (std::string_view group : Split(text, ';')) {
        std::vector<int> ids;
        for (std::string_view piece : Split(group, '|')) ids.push_back(ParseInt(piece));
        out.push_back(std::move(ids));
    }
    return out;
}
