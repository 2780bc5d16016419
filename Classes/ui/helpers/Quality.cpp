/*
 * Turns quality and star levels into names and colours by indexing constant tables. Names are
 * checked strictly, while the two colour lookups share a fallback to their first entry.
 */
#include "ui/helpers/Quality.h"

#include "ui/helpers/HelperTexts.h"

#include <array>

using namespace helper_texts;

namespace {

// Shifts qualities to indices, so -1 reads entry 0 and quality 2 reads entry 3.
constexpr int kLowestQuality = -1;

// Both are indexed from level 0, which is also what an unknown level gets.
constexpr std::array kQualityColors{engine::kWhite, engine::kGreen, engine::kBlue, Color{255, 0, 255},
                                    Color{255, 127, 0}};
constexpr std::array kStarColors{"#ffffff", "#ffffff", "#B3EE3A", "#1C86EE", "#9A32CD", "#FFB90F"};

template <class Table>
auto entryOrFirst(const Table& table, int level) {
    // Star level 5 reads the last star colour; 6 or -1 gets the first.
    return level >= 0 && level < std::ssize(table) ? table[level] : table.front();
}

} // namespace

std::string converQualityToString(int quality) {
    if (!ensure(quality >= kLowestQuality && quality < kLowestQuality + std::ssize(kQualityNames)))
        return {};
    return kQualityNames[quality - kLowestQuality];
}

Color getQualityColor(int quality) {
    return entryOrFirst(kQualityColors, quality);
}

const char* get_StarLevel_color(int starLevel) {
    return entryOrFirst(kStarColors, starLevel);
}
