#include "engine/log/debug.h"

#include <iostream>

#include "engine/core/internals.h"

namespace engine {

namespace {
std::vector<LogEntry> g_orphanLog;  // entries logged with no engine running

void Emit(LogLevel level, std::string_view text) {
    Engine* e = Engine::TryCurrent();
    LogEntry entry{level, std::string(text), e ? e->In().frame : 0};
    bool echo = e ? e->In().logEcho : true;
    if (echo) {
        const char* tag =
            level == LogLevel::Error ? "[error] " : (level == LogLevel::Warning ? "[warn] " : "");
        std::cerr << tag << entry.text << '\n';
    }
    if (!e) {
        g_orphanLog.push_back(std::move(entry));
        return;
    }
    if (e->In().logListener) e->In().logListener(entry);
    e->In().log.push_back(std::move(entry));
}
}  // namespace

void Debug::Log(std::string_view text) {
    Emit(LogLevel::Message, text);
}
void Debug::LogWarning(std::string_view text) {
    Emit(LogLevel::Warning, text);
}
void Debug::LogError(std::string_view text) {
    Emit(LogLevel::Error, text);
}

const std::vector<LogEntry>& Debug::Entries() {
    Engine* e = Engine::TryCurrent();
    return e ? e->In().log : g_orphanLog;
}

std::vector<std::string> Debug::Errors() {
    std::vector<std::string> out;
    for (const auto& e : Entries())
        if (e.level == LogLevel::Error) out.push_back(e.text);
    return out;
}

bool Debug::Contains(std::string_view fragment) {
    for (const auto& e : Entries())
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Debug::ClearLog() {
    Engine* e = Engine::TryCurrent();
    (e ? e->In().log : g_orphanLog).clear();
}

void Debug::SetEcho(bool echo) {
    if (Engine* e = Engine::TryCurrent()) e->In().logEcho = echo;
}

void Debug::SetListener(std::function<void(const LogEntry&)> listener) {
    if (Engine* e = Engine::TryCurrent()) e->In().logListener = std::move(listener);
}

}  // namespace engine
