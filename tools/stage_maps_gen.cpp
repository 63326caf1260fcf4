// Build tool: turns the stage maps (text, one file a stage) into the C++
// table of placement grids that the game links.
//
//   stage_maps_gen <legend.txt> <output.cpp> <map.txt>...
//
// A map file starts with "stage <id> <area> <columns>" (area plain, forest
// or fortress; 110 columns for an area's part, 20 for a room), then three
// layers, each a line "terrain", "background" or "enemies" followed by its 18
// rows of exactly that many characters: "." an empty cell, any other
// character a kind of the layer's legend (the terrain's of the stage's area).
// Lines starting with "#" are comments (a column ruler, notes) anywhere.
// A wrong size, a missing or repeated layer, or a character the legend does
// not know stops the build with the file, line and column.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 18;
constexpr int kHalfLower = 0x10000;
const char* const kLayers[3] = {"terrain", "background", "enemies"};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", where.c_str(), what.c_str());
    std::exit(1);
}

std::string Where(const std::string& file, int line, int column = 0) {
    std::string w = file + ":" + std::to_string(line);
    if (column > 0) {
        w += ':';
        w += std::to_string(column);
    }
    return w;
}

using Legend = std::map<char, int>;

// Sections "[terrain plain]", ..., "[background]", "[enemies]".
std::map<std::string, Legend> ReadLegends(const std::string& path) {
    std::ifstream in(path);
    if (!in) Fail(path, "cannot be read");
    std::map<std::string, Legend> legends;
    Legend* current = nullptr;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            const size_t end = line.find(']');
            if (end == std::string::npos) Fail(Where(path, n), "a section name without ]");
            current = &legends[line.substr(1, end - 1)];
            continue;
        }
        if (!current) Fail(Where(path, n), "a legend line before any section");
        std::istringstream words(line);
        std::string ch, kind;
        words >> ch >> kind;
        if (ch.size() != 1 || ch[0] == '.' || ch[0] == ' ' || kind.empty()) {
            Fail(Where(path, n), "expected \"<character> <kind>[+] <role>\"");
        }
        int value = 0;
        bool lower = false;
        if (kind.back() == '+') {
            lower = true;
            kind.pop_back();
        }
        char* rest = nullptr;
        value = static_cast<int>(std::strtol(kind.c_str(), &rest, 16));
        if (*rest != '\0' || value <= 0 || value > 0xFFFF) Fail(Where(path, n), "the kind is not a hex number 1-FFFF");
        if (current->count(ch[0])) Fail(Where(path, n), std::string("the character ") + ch + " is already in the section");
        (*current)[ch[0]] = value | (lower ? kHalfLower : 0);
    }
    return legends;
}

struct Map {
    int id = 0;
    std::string name;
    int columns = 0;
    std::vector<int> layers[3];
};

std::string BaseName(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

Map ReadMap(const std::string& path, const std::map<std::string, Legend>& legends) {
    std::ifstream in(path);
    if (!in) Fail(path, "cannot be read");
    Map map;
    map.name = BaseName(path);
    const Legend* legend[3] = {};
    int layer = -1;
    int row = 0;
    std::string line;
    int n = 0;
    auto finishLayer = [&] {
        if (layer >= 0 && row != kRows) {
            Fail(Where(path, n), std::string("the ") + kLayers[layer] + " layer has " + std::to_string(row) +
                                     " rows, not " + std::to_string(kRows));
        }
    };
    for (n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#') continue;
        if (map.columns == 0) {
            std::istringstream words(line);
            std::string word, area;
            words >> word >> map.id >> area >> map.columns;
            if (word != "stage" || map.id <= 0 || (map.columns != 110 && map.columns != 20)) {
                Fail(Where(path, n), "expected \"stage <id> <area> <110 or 20>\"");
            }
            const auto terrain = legends.find("terrain " + area);
            if (terrain == legends.end()) Fail(Where(path, n), "no terrain legend for the area " + area);
            legend[0] = &terrain->second;
            legend[1] = &legends.at("background");
            legend[2] = &legends.at("enemies");
            continue;
        }
        int named = -1;
        for (int i = 0; i < 3; ++i) {
            if (line == kLayers[i]) named = i;
        }
        if (named >= 0) {
            finishLayer();
            if (!map.layers[named].empty()) Fail(Where(path, n), std::string("a second ") + kLayers[named] + " layer");
            layer = named;
            row = 0;
            continue;
        }
        if (layer < 0) Fail(Where(path, n), "a map row before any layer");
        if (row == kRows) Fail(Where(path, n), std::string("more than 18 rows in the ") + kLayers[layer] + " layer");
        if (static_cast<int>(line.size()) != map.columns) {
            Fail(Where(path, n), "the row has " + std::to_string(line.size()) + " columns, not " +
                                     std::to_string(map.columns));
        }
        for (int c = 0; c < map.columns; ++c) {
            const char ch = line[c];
            if (ch == '.') {
                map.layers[layer].push_back(0);
                continue;
            }
            const auto found = legend[layer]->find(ch);
            if (found == legend[layer]->end()) {
                Fail(Where(path, n, c + 1), std::string("the character '") + ch + "' is not in the " + kLayers[layer] +
                                                " legend");
            }
            map.layers[layer].push_back(found->second);
        }
        ++row;
    }
    finishLayer();
    if (map.columns == 0) Fail(path, "no stage line");
    for (int i = 0; i < 3; ++i) {
        if (map.layers[i].empty()) Fail(path, std::string("no ") + kLayers[i] + " layer");
    }
    return map;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: stage_maps_gen <legend.txt> <output.cpp> <map.txt>...\n");
        return 2;
    }
    const auto legends = ReadLegends(argv[1]);
    for (const char* needed : {"background", "enemies"}) {
        if (!legends.count(needed)) Fail(argv[1], std::string("no [") + needed + "] section");
    }
    std::map<int, Map> maps;
    for (int i = 3; i < argc; ++i) {
        Map map = ReadMap(argv[i], legends);
        if (maps.count(map.id)) Fail(argv[i], "a second map of stage " + std::to_string(map.id));
        maps[map.id] = std::move(map);
    }

    std::ostringstream out;
    out << "// Generated by stage_maps_gen from stage/maps/: do not edit.\n";
    out << "#include \"stage/stage_maps.h\"\n\nnamespace {\n\n";
    for (const auto& [id, map] : maps) {
        for (int l = 0; l < 3; ++l) {
            out << "const int32_t k" << map.name << "_" << kLayers[l] << "[] = {";
            const auto& cells = map.layers[l];
            for (size_t i = 0; i < cells.size(); ++i) {
                if (i % map.columns == 0) out << "\n   ";
                out << " " << cells[i] << ",";
            }
            out << "\n};\n";
        }
    }
    out << "\nconst StageMaps kMaps[] = {\n";
    for (const auto& [id, map] : maps) {
        out << "    {" << id << ", \"" << map.name << "\"";
        for (int l = 0; l < 3; ++l) out << ", {" << map.columns << ", " << kRows << ", k" << map.name << "_" << kLayers[l] << "}";
        out << "},\n";
    }
    out << "};\n\n}  // namespace\n\n";
    out << "const StageMaps* FindStageMaps(int32_t id) {\n"
           "    for (const StageMaps& maps : kMaps) {\n"
           "        if (maps.id == id) return &maps;\n"
           "    }\n"
           "    return nullptr;\n"
           "}\n\n"
           "std::span<const StageMaps> AllStageMaps() { return kMaps; }\n";

    std::ofstream file(argv[2]);
    file << out.str();
    if (!file) Fail(argv[2], "cannot be written");
    return 0;
}
