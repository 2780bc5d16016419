// Chance for decoration: weather, petals, suggested names.
#pragma once

/// A number from 0 to bound - 1; 0 when the bound is not positive.
int randomBelow(int bound);

/// A number from low to high.
float randomBetween(float low, float high);

/// Makes the sequence repeatable. Without it every run differs.
void seedRandom(unsigned seed);
