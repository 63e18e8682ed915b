/*
 * Damages bytes, JSON, XML and single lines at random, for feeding bad input to a reader. The
 * choices are drawn from the `Dice` of the caller, so the same draws give the same damage.
 * `DamageBytes` and `DamageJson` strike once and again as long as `OneIn(3)` holds; `DamageXml`
 * strikes once, and `DamageLine` swaps a word or hands over to `DamageBytes`. `DamageJson` works
 * on parsed values, so its result is still JSON, while the others may break the syntax.
 */
#include "stress/damage.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

namespace quartermile {
namespace {

using Json = nlohmann::json;

// Among them are the limits of 32-bit and 64-bit integers and values beyond them. "0" stands twice
// and so has two places in the draw. Each entry is also parsed as JSON and must be valid there.
constexpr std::string_view kOddNumbers[] = {"0",
                                            "0",
                                            "1",
                                            "-1",
                                            "2",
                                            "7",
                                            "99",
                                            "0.5",
                                            "1e-30",
                                            "65536",
                                            "999999999",
                                            "-999999999",
                                            "2147483647",
                                            "-2147483648",
                                            "4294967296",
                                            "9223372036854775807",
                                            "-9223372036854775808",
                                            "1e300"};
// Parsed as JSON, so strings carry their quotes; the words below are only pasted into text and
// need not be valid.
constexpr std::string_view kOddValues[] = {"null", "true", "false", "[]", "{}", "[[]]", "\"\"", "\"%s%n\"", "\"$X\""};
constexpr std::string_view kOddWords[] = {"", "nan", "inf", "-0", "0x10", "%s%n", "$X", "/", "//", "../..", "\xff\xfe"};

// The parent is needed for erasing. A change to a container can make its iterators invalid, so the
// list is built anew for each damage.
struct Place {
    Json* parent;
    Json::iterator value;
};

void ListPlaces(Json& parent, std::vector<Place>& places) {
    if (!parent.is_structured()) return;
    for (auto value = parent.begin(); value != parent.end(); ++value) {
        places.push_back({&parent, value});
        ListPlaces(*value, places);
    }
}

void DamageOneValue(Json& document, Dice& dice) {
    std::vector<Place> places;
    ListPlaces(document, places);
    // True for an empty object or array, and for a document that is a single value, since the root
    // itself is not listed.
    if (places.empty()) return;

    const Place place = dice.Pick(places);
    Json& value = *place.value;
    // The conditions are tried in order, so each chance applies only to what the ones before have
    // left.
    if (dice.OneIn(6)) {
        place.parent->erase(place.value);
    } else if (dice.OneIn(8)) {
        value = Json::parse(dice.Pick(kOddValues));
    } else if (value.is_number() && !dice.OneIn(4)) {
        value = Json::parse(dice.Pick(kOddNumbers));
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_array() && !value.empty() && dice.OneIn(2)) {
        value.push_back(dice.Pick(value));
    } else if (value.is_structured() && dice.OneIn(2)) {
        value.clear();
    } else {
        // A value of the same kind from elsewhere is likely to pass for a good one.
        std::erase_if(places, [&](const Place& other) { return other.value->type() != value.type(); });
        // The chosen value may lie inside the one it replaces, so it is copied first. The list
        // still holds at least the value itself, and drawing that one changes nothing.
        value = Json(*dice.Pick(places).value);
    }
}

/// Replaces what lies between two of the `delimiter`, or an end of the text, around a random place.
void ReplaceStretch(std::string& text, char delimiter, std::string_view replacement, Dice& dice) {
    // With "ab cd ef", a space and place 4, the stretch begins at 3 and "cd" is replaced. With no
    // delimiter in front, `npos` + 1 wraps to 0; with none behind, the length reaches to the end
    // of the text.
    const std::size_t begin = text.rfind(delimiter, dice.Below(text.size() + 1)) + 1;
    text.replace(begin, text.find(delimiter, begin) - begin, replacement);
}

std::string_view OddWord(Dice& dice) { return dice.OneIn(2) ? dice.Pick(kOddNumbers) : dice.Pick(kOddWords); }

}  // namespace

std::string DamageBytes(std::string bytes, Dice& dice) {
    do {
        // An earlier pass may have removed everything, and then there is no place left to draw.
        if (bytes.empty()) break;
        const std::size_t at = dice.Below(bytes.size());
        // Gives 1 to 2 bytes or 1 to 40; `erase` and `substr` stop at the end of the text if fewer
        // are left.
        const std::size_t length = 1 + dice.Below(dice.Pick({2u, 40u}));
        // Both 4 and 5 reach the default, which flips a single bit, so that has two of the six
        // numbers.
        switch (dice.Below(6)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.insert(at, bytes.substr(at, length)); break;
            case 3: bytes.insert(at, length, static_cast<char>(dice.Below(256))); break;
            default: bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.Below(8)));
        }
    } while (dice.OneIn(3));
    return bytes;
}

std::string DamageJson(const std::string& text, Dice& dice) {
    Json document = Json::parse(text);
    do {
        DamageOneValue(document, dice);
    } while (dice.OneIn(3));
    return document.dump(1);
}

std::string DamageXml(std::string text, Dice& dice) {
    // The text must not be empty, as a place inside it is drawn.
    const std::size_t at = dice.Below(text.size());
    if (const std::size_t value = text.find("=\"", at); value != std::string::npos && dice.OneIn(2)) {
        // The 2 steps over the equals sign and the opening quote, so both quotes stay and only the
        // text between them changes.
        return text.replace(value + 2, text.find('"', value + 2) - value - 2, OddWord(dice));
    }
    const std::size_t begin = text.rfind('\n', at) + 1;
    const std::string line = text.substr(begin, text.find('\n', begin) - begin);
    // `line` lacks its line break: erasing leaves an empty line, and inserting puts the copy
    // directly before the original on the same line.
    return dice.OneIn(2) ? text.erase(begin, line.size()) : text.insert(begin, line);
}

std::string DamageLine(std::string line, Dice& dice) {
    if (dice.OneIn(2)) {
        ReplaceStretch(line, ' ', OddWord(dice), dice);
    } else {
        line = DamageBytes(std::move(line), dice);
    }
    // The damage can bring in line breaks, and the result has to remain one line.
    std::ranges::replace(line, '\n', ' ');
    return line;
}

}  // namespace quartermile
