/*
 * Turns a word into pen strokes: each letter is looked up in a table of grid points, which are
 * then scaled and placed around a centre. The table is only read once it is built, so calls share
 * it without a lock. Strokes come out in writing order, and one letter may give several.
 */
#include "content/islands/ville/lettering.h"

#include <map>

namespace pelmora::Ville {

std::vector<Outline> Lettering(std::string_view word, float height, Vec2 center) {
    // Each point is two digits, x and y, on a grid 4 wide and 6 high. A space lifts the pen.
    static const std::map<char, std::string_view> Letters{{'A', "002640 1232"},
                                                          {'B', "0006364533423000 0333"},
                                                          {'C', "4536160501103041"},
                                                          {'D', "00062644422000"},
                                                          {'E', "46060040 0333"},
                                                          {'F', "460600 0333"},
                                                          {'G', "45361605011030414323"},
                                                          {'I', "2026 1030 1636"},
                                                          {'M', "0006234640"},
                                                          {'N', "00064046"},
                                                          {'O', "100105163645413010"},
                                                          {'P', "00063645443303"},
                                                          {'R', "00063645443303 2340"},
                                                          {'S', "453616050413334241301001"},
                                                          {'T', "2026 0646"},
                                                          {'U', "060110304146"},
                                                          {'V', "062046"},
                                                          {'X', "0046 0640"},
                                                          {'Z', "06460040"}};
    constexpr Vec2 Cell{4, 6};
    constexpr float Advance = 6, Narrowing = 0.8f;
    // The last letter adds its own width, not a full advance, so this is the middle of what is
    // drawn: five letters span 6 * 4 + 4 = 28 units, which puts it at (14, 3).
    const Vec2 middle = Vec2(Advance * (word.size() - 1) + Cell.x, Cell.y) / 2.0f;
    // At a height of 0.6 a unit is 0.08 wide and 0.1 high, so those 28 units measure 2.24.
    const Vec2 unit = Vec2(Narrowing, 1) * height / Cell.y;

    std::vector<Outline> strokes;
    for (std::size_t i = 0; i < word.size(); ++i) {
        strokes.emplace_back();
        for (std::string_view pen = Letters.at(word[i]); !pen.empty(); pen.remove_prefix(2)) {
            // An A gives (0, 0), (2, 6), (4, 0) and then, as a new stroke, (1, 2), (3, 2).
            // Dropping the one-character space here keeps the loop's step of two on the pairs.
            if (pen.front() == ' ') {
                strokes.emplace_back();
                pen.remove_prefix(1);
            }
            strokes.back().push_back(center +
                                     (Vec2(pen[0] - '0' + Advance * i, pen[1] - '0') - middle) * unit);
        }
    }
    return strokes;
}

}  // namespace pelmora::Ville
