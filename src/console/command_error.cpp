#include "console/command_error.h"

namespace quartermile {

std::string Escaped(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string escaped;
    const auto escape = [&](char letter) {
        const auto byte = static_cast<unsigned char>(letter);
        escaped += {'\\', 'x', kDigits[byte / 16], kDigits[byte % 16]};
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // The controls U+0080 to U+009F, which a terminal takes as it takes ESC, are 0xc2 and 0x80 to 0x9f in UTF-8.
        const bool isWideControl =
            byte == 0xc2 && at + 1 < text.size() && (static_cast<unsigned char>(text[at + 1]) & 0xe0) == 0x80;
        if (isWideControl) {
            escape(text[at]);
            escape(text[++at]);
        } else if (byte < 0x20 || byte == 0x7f) {
            escape(text[at]);
        } else {
            escaped += text[at];
        }
    }
    return escaped;
}

}  // namespace quartermile
