// Fills, at start-up, the hooks by which the lower layers reach the features above them, and connects their signals.
#pragma once

/// Harmless when repeated: the connections of an earlier call end first.
void fillFeatureHooks();
