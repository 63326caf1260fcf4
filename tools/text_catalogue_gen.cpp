// Build tool: turns the UTF-8 source of the text catalogue into the C++
// table of Shift-JIS texts that the game links.
//
//   text_catalogue_gen <source.txt> <output.cpp>
//
// Source format: "#" starts a comment line; blank lines are ignored. A text
// starts with a line "@<id> <note>"; every following line is a line of the
// text, and a line "--" ends a typewriter page. "@<id> = <other id>" makes
// the id share the other id's text. Every text is checked against what the
// balloon can show: Shift-JIS characters with lead bytes 0x81-0x9F or
// printable ASCII, at most five lines a page, each line within the balloon.
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kMaxLinesPerPage = 5;
constexpr int kMaxLineWidth = 296;  // the balloon's text box, small font
constexpr int kMaxPageBytes = 1021;
constexpr int kMaxTextBytes = 1023;

struct Text {
    int id = -1;
    int sourceLine = 0;
    int aliasOf = -1;
    std::vector<std::vector<std::string>> pages;  // UTF-8 lines
    std::string sjis;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", where.c_str(), what.c_str());
    std::exit(1);
}

std::string ToSjis(const std::string& utf8, const std::string& where) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) Fail(where, "iconv has no CP932");
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* dst = out.data();
    size_t outLeft = out.size();
    if (iconv(cd, &in, &inLeft, &dst, &outLeft) == static_cast<size_t>(-1)) {
        iconv_close(cd);
        Fail(where, "a character has no Shift-JIS code near \"" + std::string(in, inLeft < 12 ? inLeft : 12) + "\"");
    }
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

// Width of a line in the small font: 1 pixel plus 6 per ASCII character and
// 13 per two-byte character.
int LineWidth(const std::string& sjis, const std::string& where) {
    int width = 1;
    for (size_t i = 0; i < sjis.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(sjis[i]);
        if (c >= 0x20 && c <= 0x7E) {
            width += 6;
            continue;
        }
        if (c < 0x81 || c > 0x9F || i + 1 >= sjis.size()) Fail(where, "character outside lead bytes 0x81-0x9F");
        unsigned char t = static_cast<unsigned char>(sjis[++i]);
        if (t < 0x40 || t > 0xFC || t == 0x7F) Fail(where, "bad trail byte");
        width += 13;
    }
    return width;
}

void Build(Text& text, const std::string& source) {
    std::string where = source + ":" + std::to_string(text.sourceLine) + ": text " + std::to_string(text.id);
    if (text.pages.empty() || text.pages.back().empty()) Fail(where, "empty text or page");
    for (size_t p = 0; p < text.pages.size(); ++p) {
        const auto& page = text.pages[p];
        if (page.empty()) Fail(where, "empty page");
        if (static_cast<int>(page.size()) > kMaxLinesPerPage) Fail(where, "more than five lines on a page");
        std::string pageBytes;
        for (size_t l = 0; l < page.size(); ++l) {
            std::string line = ToSjis(page[l], where);
            int width = LineWidth(line, where);
            if (width > kMaxLineWidth) Fail(where, "line " + std::to_string(l + 1) + " is " + std::to_string(width) + " px wide");
            if (l > 0) pageBytes += '\n';
            pageBytes += line;
        }
        if (static_cast<int>(pageBytes.size()) > kMaxPageBytes) Fail(where, "page too long");
        if (p > 0) text.sjis += '\f';
        text.sjis += pageBytes;
    }
    if (static_cast<int>(text.sjis.size()) > kMaxTextBytes) Fail(where, "text too long");
}

std::string Escaped(const std::string& bytes) {
    std::string out;
    char buf[8];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "\\%03o", c);
        out += buf;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source.txt> <output.cpp>\n", argv[0]);
        return 2;
    }
    const std::string source = argv[1];
    std::ifstream in(source);
    if (!in) Fail(source, "cannot read");

    std::vector<Text> texts;
    std::map<int, size_t> byId;
    std::string line;
    int lineNo = 0;
    Text* current = nullptr;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::string where = source + ":" + std::to_string(lineNo);
        if (line[0] == '@') {
            std::istringstream head(line.substr(1));
            Text text;
            text.sourceLine = lineNo;
            if (!(head >> text.id) || text.id < 0 || text.id > 200) Fail(where, "bad text id");
            if (byId.count(text.id)) Fail(where, "text id given twice");
            std::string word;
            if (head >> word && word == "=") {
                if (!(head >> text.aliasOf) || !byId.count(text.aliasOf) || texts[byId[text.aliasOf]].aliasOf >= 0)
                    Fail(where, "an alias names a text written above it");
            }
            byId[text.id] = texts.size();
            texts.push_back(text);
            current = text.aliasOf >= 0 ? nullptr : &texts.back();
            if (current) current->pages.emplace_back();
            continue;
        }
        if (!current) Fail(where, "text line outside a text");
        if (line == "--") {
            current->pages.emplace_back();
            continue;
        }
        current->pages.back().push_back(line);
    }
    for (Text& text : texts) {
        if (text.aliasOf < 0) Build(text, source);
    }

    std::ofstream out(argv[2]);
    out << "// Made by tools/text_catalogue_gen from engine/text_catalogue_data.txt.\n"
           "#include \"engine/text_catalogue.h\"\n\nnamespace {\n";
    for (const Text& text : texts) {
        if (text.aliasOf >= 0) continue;
        out << "const char kText" << text.id << "[] = \"" << Escaped(text.sjis) << "\";\n";
    }
    out << "}  // namespace\n\nconst TextCatalogue g_textCatalogue[] = {\n";
    for (const Text& text : texts) {
        int owner = text.aliasOf >= 0 ? text.aliasOf : text.id;
        out << "    {" << text.id << ", kText" << owner << ", \"\"},\n";
    }
    out << "};\n\nconst int g_textCatalogueCount = " << texts.size() << ";\n";
    if (!out) Fail(argv[2], "cannot write");
    return 0;
}
