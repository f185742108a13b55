// JSON of records held by shared handle: written as the record itself, read into a new one.
#pragma once

#include <memory>

#include "engine/json/json.h"

template <class T>
struct engine::json::Traits<std::shared_ptr<T>> {
    static void Write(Json& j, const std::shared_ptr<T>& v) {
        if (v)
            json::Write(j, *v);
        else
            j = nullptr;
    }
    static void Read(const Json& j, std::shared_ptr<T>& v) {
        auto record = std::make_shared<T>();
        json::Read(j, *record);
        v = std::move(record);
    }
};
