/*
 * Converts between UTF-8 and wide text, taking each wchar_t as one whole code point. Invalid input
 * does not stop a conversion: both directions put U+FFFD in its place and carry on, so a round
 * trip of damaged text does not restore it.
 */
#include "mfc/Utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// The lead byte announces the length and each following byte carries six bits: U+20AC becomes E2
// 82 AC. Surrogates and values above 0x10FFFF are replaced first, so the branches see scalar
// values alone.
void Encode(char32_t c, std::string& out) {
    if (!IsScalar(c)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads one code point at text[i], moving i past it; a malformed sequence gives U+FFFD and
// moves past its first byte only.
char32_t Decode(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80) { ++i; return lead; }
    if ((lead & 0xE0) == 0xC0) { extra = 1; c = lead & 0x1F; least = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; c = lead & 0x0F; least = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; c = lead & 0x07; least = 0x10000; }
    else { ++i; return kReplacement; }
    if (i + static_cast<size_t>(extra) >= text.size()) { ++i; return kReplacement; }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) { ++i; return kReplacement; }
        c = (c << 6) | (b & 0x3F);
    }
    // Refuses a form longer than the value needs: C0 AF decodes to 0x2F, below the least of 0x80
    // for two bytes.
    if (c < least || !IsScalar(c)) { ++i; return kReplacement; }
    i += static_cast<size_t>(extra) + 1;
    return c;
}

}  // namespace

std::string cvToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t ch : text) Encode(static_cast<char32_t>(ch), out);
    return out;
}

std::wstring cvFromUtf8(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    // Decode moves i on by at least one, even on bad bytes, which is what ends this loop.
    for (size_t i = 0; i < text.size();) out += static_cast<wchar_t>(Decode(text, i));
    return out;
}
