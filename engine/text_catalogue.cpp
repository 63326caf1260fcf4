/*
 * Finds a text by searching the catalogue from the front, so the table needs no sorting and the
 * first entry with the id wins.
 */
#include "engine/text_catalogue.h"

#include "game/game_main.h"

const char* GetTextByLanguage(TextId id, int32_t language) {
    if (id < kFirstTextId || id > kLastTextId) return "";
    for (int i = 0; i < g_textCatalogueCount; ++i) {
        const TextCatalogue& entry = g_textCatalogue[i];
        if (entry.id == id) return language == kLanguageJapanese ? entry.japanese : entry.english;
    }
    return "";
}

const char* GetText(TextId id) { return GetTextByLanguage(id, GetGameMain().m_language); }
