/*
 * Sends logged text to standard error, an optional listener and bounded records. The three logging
 * calls differ only in level and share Emit, which uses the current engine's records, or two
 * file-level ones when no engine is current. The readers and ClearLog make the same choice, so
 * entries logged with no engine stay out of an engine's own records.
 */
#include "engine/log/debug.h"

#include <iostream>

#include "engine/core/internals.h"

namespace engine {

namespace {
BoundedRecord<LogEntry> g_orphanLog;  // entries logged with no engine running
BoundedRecord<LogEntry> g_orphanErrors;

void Emit(LogLevel level, std::string_view text) {
    Engine* e = Engine::TryCurrent();
    LogEntry entry{level, std::string(text), e ? e->In().frame : 0};
    bool echo = e ? e->In().logEcho : true;
    if (echo) {
        const char* tag =
            level == LogLevel::Error ? "[error] " : (level == LogLevel::Warning ? "[warn] " : "");
        std::cerr << tag << entry.text << '\n';
    }
    // The listener runs before the entry is stored, so a callback that reads Entries() does not
    // find it there yet.
    if (e && e->In().logListener) e->In().logListener(entry);
    // Errors go into both records. This copy must come first, because the next statement moves the
    // entry away.
    if (level == LogLevel::Error) (e ? e->In().errors : g_orphanErrors).push_back(entry);
    (e ? e->In().log : g_orphanLog).push_back(std::move(entry));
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

// Returns the live record, not a snapshot: later logging can drop entries from it.
const BoundedRecord<LogEntry>& Debug::Entries() {
    Engine* e = Engine::TryCurrent();
    return e ? e->In().log : g_orphanLog;
}

std::vector<std::string> Debug::Errors() {
    Engine* e = Engine::TryCurrent();
    std::vector<std::string> out;
    for (const auto& entry : e ? e->In().errors : g_orphanErrors) out.push_back(entry.text);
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
    (e ? e->In().errors : g_orphanErrors).clear();
}

// With no current engine this does nothing, and Emit keeps echoing.
void Debug::SetEcho(bool echo) {
    if (Engine* e = Engine::TryCurrent()) e->In().logEcho = echo;
}

void Debug::SetListener(std::function<void(const LogEntry&)> listener) {
    if (Engine* e = Engine::TryCurrent()) e->In().logListener = std::move(listener);
}

}  // namespace engine
