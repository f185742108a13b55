// Registers the settlement screen's template; safe to call more than once.
#pragma once

void RegisterSettlementContent();
