// The table of the world's services: what each feature starts, runs every frame and ends, and when.
#pragma once

/// Hands the table to the world controller and the main loop, and fills the world's hooks. Called once, at start-up.
void installWorldServices();
