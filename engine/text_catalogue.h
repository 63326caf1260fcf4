#pragma once
// The built-in texts of the game: the dialogue of the fortress scenes,
// Shift-JIS byte strings (0x0A ends a line, 0x0C ends a typewriter page).
// The table is made at build time from the UTF-8 source
// engine/text_catalogue_data.txt.
#include <cstdint>

using TextId = int32_t;

// One id's pair of texts. Ids that share a text point at the same bytes.
struct TextCatalogue {
    TextId id;
    const char* japanese;
    const char* english;
};

extern const TextCatalogue g_textCatalogue[];
extern const int g_textCatalogueCount;

constexpr int32_t kLanguageJapanese = 1;
constexpr TextId kFirstTextId = 0;
constexpr TextId kLastTextId = 200;

// The text of the id in the language (1 Japanese, any other English); the
// empty text for an id the catalogue does not hold. Never null.
const char* GetTextByLanguage(TextId id, int32_t language);

// The text of the id in the game's language.
const char* GetText(TextId id);
