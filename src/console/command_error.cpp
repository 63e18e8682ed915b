#include "console/command_error.h"

#include <algorithm>
#include <limits>

#include "host/engine/format.h"

namespace quartermile {
namespace {

constexpr std::size_t kLongestQuote = 200;

/// The bytes that may follow a lead byte of UTF-8. The second byte's range is narrower after some leads, which rules
/// out overlong forms, the surrogates and what lies past U+10FFFF; every later byte is 0x80 to 0xbf.
struct Sequence {
    unsigned char firstLead, lastLead;
    std::size_t length;
    unsigned char leastSecond, mostSecond;
};

constexpr Sequence kSequences[] = {
    {0xc2, 0xdf, 2, 0x80, 0xbf}, {0xe0, 0xe0, 3, 0xa0, 0xbf}, {0xe1, 0xec, 3, 0x80, 0xbf}, {0xed, 0xed, 3, 0x80, 0x9f},
    {0xee, 0xef, 3, 0x80, 0xbf}, {0xf0, 0xf0, 4, 0x90, 0xbf}, {0xf1, 0xf3, 4, 0x80, 0xbf}, {0xf4, 0xf4, 4, 0x80, 0x8f},
};

unsigned char ByteAt(std::string_view text, std::size_t at) {
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
}

/// The length of the character that begins at `at`; 0 where the bytes there begin none.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const unsigned char lead = ByteAt(text, at);
    if (lead < 0x80) return 1;
    const auto sequence = std::ranges::find_if(
        kSequences, [&](const Sequence& each) { return lead >= each.firstLead && lead <= each.lastLead; });
    if (sequence == std::end(kSequences)) return 0;
    const unsigned char second = ByteAt(text, at + 1);
    if (second < sequence->leastSecond || second > sequence->mostSecond) return 0;
    for (std::size_t next = 2; next < sequence->length; ++next) {
        if ((ByteAt(text, at + next) & 0xc0) != 0x80) return 0;
    }
    return sequence->length;
}

/// A control of C0, DEL, or of C1, which UTF-8 writes as 0xc2 and 0x80 to 0x9f.
bool IsControl(std::string_view character) {
    const unsigned char lead = ByteAt(character, 0);
    return lead < 0x20 || lead == 0x7f || (lead == 0xc2 && ByteAt(character, 1) < 0xa0);
}

/// Escapes the first `most` characters of `text` onto `escaped`, with a backslash before each of `marked`; answers the
/// number of characters of the whole.
std::size_t Escape(std::string_view text, std::size_t most, std::string_view marked, std::string& escaped) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const std::size_t length = CharacterLength(text, at);
        const std::string_view character = text.substr(at, std::max<std::size_t>(length, 1));
        at += character.size();
        if (count >= most) continue;
        if (length != 0 && !IsControl(character)) {
            if (marked.find(character.front()) != std::string_view::npos) escaped += '\\';
            escaped += character;
            continue;
        }
        for (const char letter : character) {
            const auto byte = static_cast<unsigned char>(letter);
            escaped += {'\\', 'x', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return count;
}

/// The text escaped, and past 200 characters cut, with the number of characters of the whole.
std::string Cut(std::string_view text, std::string_view marked) {
    std::string cut;
    const std::size_t count = Escape(text, kLongestQuote, marked, cut);
    if (count > kLongestQuote) cut += Format("... (%u characters in all)", count);
    return cut;
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string escaped;
    Escape(text, std::numeric_limits<std::size_t>::max(), "", escaped);
    return escaped;
}

std::string EscapedLines(std::string_view text) {
    std::string escaped;
    std::size_t start = 0;
    for (std::size_t end = 0; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
        escaped += Escaped(text.substr(start, end - start)) + '\n';
    }
    return escaped + Escaped(text.substr(start));
}

std::string Quoted(std::string_view typed) { return Cut(typed, ""); }

std::string Retyped(std::string_view command) { return Cut(command, "#\\"); }

}  // namespace quartermile
