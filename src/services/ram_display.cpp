/*
 * Reads the C library allocator's counters when the UTC clock has moved on by more than
 * UpdateTime, and rebuilds the three label texts every frame from the last figures. Because
 * firetime starts at 1970, the first LateUpdate already refreshes.
 */
#include "services/ram_display.h"

#include <malloc.h>

#include <cstdio>

void Ram_Display::Awake() {
    style_.textColor = fontcolor;
    style_.fontSize = fontsize;
}

std::string Ram_Display::General(float value) {
    char buf[32];
    // Up to seven significant digits without trailing zeros: 12.5 gives 12.5 and 40 gives 40.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

void Ram_Display::LateUpdate() {
    engine::DateTime now = engine::Clock::UtcNow();
    if (static_cast<double>((now - firetime).ms) > UpdateTime * 1000.0) {
        firetime = now;
        // The allocator's own figures: what it holds from the system, what is handed out and
        // what it holds unused.
        struct mallinfo2 info = mallinfo2();
        // hblkhd, the memory-mapped blocks, counts as both reserved and allocated, so it cancels
        // out of the unused figure. With arena 50000000, hblkhd 20000000 and uordblks 30000000 the
        // readout is 70, 50 and 20 MB.
        double reserved = static_cast<double>(info.arena + info.hblkhd);
        double allocated = static_cast<double>(info.uordblks + info.hblkhd);
        TotalReservedMemory = static_cast<float>(reserved / 1000000.0);
        TotalAllocatedMemory = static_cast<float>(allocated / 1000000.0);
        TotalUnusedReservedMemory = static_cast<float>((reserved - allocated) / 1000000.0);
        style_.textColor = fontcolor;
        style_.fontSize = fontsize;
    }
    float line = static_cast<float>(fontsize);
    labels_[0] = {{0, 0, 100, 40}, "总内存：" + General(TotalReservedMemory) + "MB"};
    labels_[1] = {{0, line, 100, 40}, "已占用内存：" + General(TotalAllocatedMemory) + "MB"};
    labels_[2] = {{0, 2 * line, 100, 40},
                  "空闲中内存：" + General(TotalUnusedReservedMemory) + "MB"};
}
