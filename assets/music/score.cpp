/*
 * Turns a text score into a Song of timed notes, in one pass over its lines. ParseScore gathers
 * parts, drum patterns and sections in a Reader and leaves the sections' music as text; at the
 * form line, ReadForm runs a PartWriter over the parts of each section it names, and these append
 * notes to the song. Parts, patterns and sections must therefore stand above the form that uses
 * them. A failure travels back as false with its message in the shared error string, and
 * ParseScore puts the line number before it when the fault lies in a line.
 */
#include "assets/music/score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <utility>

#include "assets/music/general_midi.h"

namespace music {
namespace {

// What a part needs while its notes are written but the finished song does not keep. gate is the
// share of a written length that sounds: at 0.9 a quarter of 768 ticks lasts 691.
struct PartStyle {
    int velocity = 80;
    double gate = 0.9;
};

struct PatternRow {
    int key = 0;
    std::string grid;  // one character a step, spaces removed
};

struct Pattern {
    std::vector<PatternRow> rows;
    // Set by the first row; later rows must have the same length.
    int steps = 0;
};

// The text stays unparsed until the form places its section, so a copy needs only a different
// transpose to sound at another pitch.
struct PartText {
    std::string text;
    int transpose = 0;
    bool copied = false;  // came from the "from" section and not yet replaced
};

// The map sorts parts by name, so order is kept beside it; ReadForm writes the parts in that order
// and measures later ones against the earlier.
struct Section {
    std::string name;
    int numerator = 4;
    int denominator = 4;
    std::map<std::string, PartText> parts;
    std::vector<std::string> order;  // part names in first-mention order
};

// song and error belong to ParseScore's caller. styles[i] goes with song.parts[i], so the two
// lists must grow together.
struct Reader {
    Song& song;
    std::string& error;
    std::vector<PartStyle> styles;
    std::map<std::string, Pattern> patterns;
    std::map<std::string, Section> sections;
    int defaultNumerator = 4;
    int defaultDenominator = 4;

    // The result is always false, so a caller can set the message and leave in one statement.
    bool Fail(const std::string& message) {
        error = message;
        return false;
    }

    int PartIndex(const std::string& name) const {
        for (size_t i = 0; i < song.parts.size(); ++i)
            if (song.parts[i].name == name) return static_cast<int>(i);
        return -1;
    }
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// The whole string must be the number: "12x" is refused and leaves out untouched. strtol accepts a
// sign, which lets a shift be written as "+12".
bool ParseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

// The denominators allowed are powers of two, as the MIDI metre event requires, and divide a whole
// note into whole ticks. num and den may already be overwritten when this returns false.
bool ParseMetre(const std::string& s, int& num, int& den) {
    size_t slash = s.find('/');
    if (slash == std::string::npos) return false;
    if (!ParseInt(s.substr(0, slash), num) || !ParseInt(s.substr(slash + 1), den)) return false;
    return num > 0 && (den == 2 || den == 4 || den == 8 || den == 16);
}

// Returns -1 for other words, so callers can try this first. The dynamic "f" and the note f do not
// clash, because a note has to carry its octave, as in "f4".
int Dynamic(const std::string& word) {
    static const std::pair<const char*, int> kLevels[] = {
        {"pp", 36}, {"p", 50}, {"mp", 64}, {"mf", 80}, {"f", 96}, {"ff", 112},
    };
    for (const auto& [name, level] : kLevels)
        if (word == name) return level;
    return -1;
}

// One bar's beat for the small accent that keeps the parts from sounding
// mechanical: a dotted quarter in compound metres, else the denominator.
int64_t BeatTicks(int num, int den) {
    // In 4/4 the beat is 768 ticks. In 6/8 the unit is 384 and the beat 1152; in 3/8 the beat is
    // the whole bar.
    int64_t unit = 4 * kTicksPerQuarter / den;
    if (den == 8 && num % 3 == 0) return unit * 3;
    return unit;
}

// ---- one part's text within one section ---------------------------------

struct PartWriter {
    Reader& reader;
    int partIndex;
    // Refers into the Reader's styles, which must not grow while this writer is in use.
    const PartStyle& style;
    int transpose;
    // Where the section starts in the song. The other positions here count from the section's
    // start, and Emit adds base.
    int64_t base;
    int64_t barTicks;
    int64_t beatTicks;
    std::string where;  // "section A, part lead" for messages

    // barFirstNote begins at the present end of the song's notes, because earlier parts and
    // sections have already put theirs in the same list.
    PartWriter(Reader& r, int index, const PartStyle& st, int semitones, int64_t at, int64_t bar, int64_t beat,
               std::string place)
        : reader(r), partIndex(index), style(st), transpose(semitones), base(at), barTicks(bar), beatTicks(beat),
          where(std::move(place)), barFirstNote(r.song.notes.size()) {}

    int64_t pos = 0;  // ticks from the section start
    int64_t length = 0;  // current note length
    int velocity = 0;
    size_t barFirstNote;  // index in song.notes of the current bar's first note
    size_t prevBarFirstNote = 0;
    // Stays -1 until a bar is complete, which is how RepeatBar knows there is nothing to repeat
    // yet.
    int64_t prevBarStart = -1;

    // A note begun but not yet written: held is the time collected so far, and velocity is that of
    // its first note.
    struct Tie {
        int64_t start;
        int64_t held;
        int velocity;
    };
    std::map<int, Tie> ties;

    bool Fail(const std::string& m) {
        return reader.Fail(where + ", bar " + std::to_string(barStart / barTicks + 1) + ": " + m);
    }

    // The song gets a note with absolute ticks. The floor of 24 ticks, a 32nd of a quarter, keeps
    // a short gate from leaving nothing to hear. Velocity stays above 0, since a MIDI note-on with
    // velocity 0 means note-off.
    void Emit(int key, int64_t start, int64_t len, int vel) {
        Note n;
        n.tick = base + start;
        n.length = std::max<int64_t>(len, 24);
        n.part = partIndex;
        n.key = key;
        n.velocity = std::clamp(vel, 1, 127);
        reader.song.notes.push_back(n);
    }

    // Ends open ties at the time they have collected, without shortening them by the gate. A rest
    // and the end of the text both call for this.
    void FlushTies() {
        for (auto& [key, t] : ties) Emit(key, t.start, t.held, t.velocity);
        ties.clear();
    }

    // Without a ':' the length of the note before stays in force. With one, the new length also
    // holds for the tokens that follow: ":8" is 384 ticks, ":8." is 576 and ":8t" is 256.
    bool ParseLength(const std::string& tok, size_t& i) {
        if (i >= tok.size() || tok[i] != ':') return true;
        ++i;
        size_t digits = i;
        while (i < tok.size() && std::isdigit(static_cast<unsigned char>(tok[i]))) ++i;
        int d = 0;
        if (!ParseInt(tok.substr(digits, i - digits), d) || (d != 1 && d != 2 && d != 4 && d != 8 && d != 16 && d != 32))
            return Fail("bad length in '" + tok + "'");
        int64_t len = 4 * kTicksPerQuarter / d;
        if (i < tok.size() && tok[i] == '.') {
            len += len / 2;
            ++i;
        }
        if (i < tok.size() && tok[i] == 't') {
            len = len * 2 / 3;
            ++i;
        }
        length = len;
        return true;
    }

    // Moves i past the pitch so that the caller can read on from there. A sharp or flat may cross
    // the octave, as "b#4" gives the same key as "c5".
    bool ParsePitch(const std::string& tok, size_t& i, int& key) {
        static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
        if (i >= tok.size() || tok[i] < 'a' || tok[i] > 'g') return Fail("bad note '" + tok + "'");
        int pc = kSteps[tok[i] - 'a'];
        ++i;
        if (i + 1 < tok.size() && tok[i] == '#') {
            ++pc;
            ++i;
        } else if (i + 1 < tok.size() && tok[i] == 'b' && (std::isdigit(static_cast<unsigned char>(tok[i + 1])) || tok[i + 1] == '-')) {
            // Taken as a flat because an octave follows: in "bb3" the first b is the note and the
            // second lowers it.
            --pc;
            ++i;
        }
        size_t start = i;
        if (i < tok.size() && tok[i] == '-') ++i;
        while (i < tok.size() && std::isdigit(static_cast<unsigned char>(tok[i]))) ++i;
        int octave = 0;
        if (!ParseInt(tok.substr(start, i - start), octave)) return Fail("note without octave '" + tok + "'");
        // Octave 4 starts at key 60, so "c4" is 60 and "bb3" is 48 + 11 - 1 = 58. The
        // transposition is added before the range check, so a shifted copy can fail where its
        // source passed.
        key = (octave + 1) * 12 + pc + transpose;
        if (key < 0 || key > 127) return Fail("note out of range '" + tok + "'");
        return true;
    }

    // Plays the keys for the current length with the token's suffixes.
    bool Sound(const std::vector<int>& keys, const std::string& tok, size_t i) {
        bool tie = false, staccato = false;
        int vel = velocity;
        // Suffixes may come in any order and add up: "!!" raises the velocity by 36.
        for (; i < tok.size(); ++i) {
            switch (tok[i]) {
                case '~': tie = true; break;
                case '!': vel += 18; break;
                case '?': vel -= 28; break;
                case '\'': staccato = true; break;
                default: return Fail("bad suffix in '" + tok + "'");
            }
        }
        // pos counts from the section's start, and BarLine insists on full bars, so a remainder of
        // 0 marks the first note of a bar.
        if (pos % barTicks == 0)
            vel += 6;
        else if (pos % beatTicks == 0)
            vel += 2;
        // Ties not continued by this chord end here.
        for (auto it = ties.begin(); it != ties.end();) {
            if (std::find(keys.begin(), keys.end(), it->first) == keys.end()) {
                Emit(it->first, it->second.start, it->second.held, it->second.velocity);
                it = ties.erase(it);
            } else {
                ++it;
            }
        }
        for (int key : keys) {
            auto t = ties.find(key);
            int64_t start = pos, held = 0;
            int noteVel = vel;
            if (t != ties.end()) {
                // The continued note takes over the start and velocity of the first one, so the
                // accent and suffixes worked out for this one do not change its loudness.
                start = t->second.start;
                held = t->second.held;
                noteVel = t->second.velocity;
                ties.erase(t);
            }
            if (tie) {
                // Nothing is written yet; the full length is collected and the next token decides
                // whether the note goes on.
                ties[key] = {start, held + length, noteVel};
            } else {
                // The gate shortens just the last link of a tie. With gate 0.9, "c4:4~ c4:4"
                // becomes one note of 768 + 691 = 1459 ticks.
                double gate = staccato ? 0.45 : style.gate;
                Emit(key, start, held + static_cast<int64_t>(length * gate), noteVel);
            }
        }
        pos += length;
        return true;
    }

    int64_t barStart = 0;  // where the current bar began

    // Closes a bar that is exactly full and makes it the bar that '%' would repeat. Open ties are
    // left alone, so a note can be held across the bar line.
    bool BarLine() {
        if (pos != barStart + barTicks) {
            int64_t held = pos - barStart;
            pos = barStart;
            return Fail("the bar holds " + std::to_string(held) + " ticks, its metre " + std::to_string(barTicks));
        }
        prevBarFirstNote = barFirstNote;
        prevBarStart = barStart;
        barStart = pos;
        barFirstNote = reader.song.notes.size();
        return true;
    }

    // '%': the bar before this one again. It must stand alone in its bar.
    bool RepeatBar() {
        // Taken before the loop, because the copies are appended to the same list that is being
        // read.
        size_t end = reader.song.notes.size();
        if (pos != barStart || prevBarStart < 0 || barFirstNote != end || !ties.empty())
            return Fail("'%' must stand alone in a bar after a whole bar without ties");
        for (size_t n = prevBarFirstNote; n < end; ++n) {
            // Copied by value: push_back may move the list's storage and leave a reference
            // dangling.
            Note copy = reader.song.notes[n];
            copy.tick += barTicks;
            reader.song.notes.push_back(copy);
        }
        barFirstNote = end;  // the copy is this bar's notes
        pos += barTicks;
        return true;
    }

    // Scans by character and not by word, because a chord may hold spaces and a '|' may touch its
    // neighbours. Velocity and length start afresh from the part's style and a quarter note, so
    // nothing carries over from another section.
    bool Pitched(const std::string& text) {
        velocity = style.velocity;
        length = kTicksPerQuarter;
        size_t i = 0;
        while (i < text.size()) {
            char c = text[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
                continue;
            }
            if (c == '|') {
                ++i;
                if (!BarLine()) return false;
                continue;
            }
            std::string tok;
            if (c == '<') {
                size_t close = text.find('>', i);
                if (close == std::string::npos) return Fail("chord without '>'");
                size_t end = close + 1;
                while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '|') ++end;
                tok = text.substr(i, end - i);
                i = end;
            } else {
                size_t end = i;
                while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '|') ++end;
                tok = text.substr(i, end - i);
                i = end;
            }
            if (!Token(tok)) return false;
        }
        // A tie with no note after it still has to be written.
        FlushTies();
        // The last bar may leave out its '|'. If it was written, pos already equals barStart and
        // no second check is made.
        if (pos != barStart && !BarLine()) return false;
        return true;
    }

    bool Token(const std::string& tok) {
        // Tried before the notes, since "f" and "ff" also begin with a note letter. The level
        // holds until the next dynamic.
        if (int d = Dynamic(tok); d >= 0) {
            velocity = d;
            return true;
        }
        if (tok == "%") return RepeatBar();
        if (tok[0] == '<') {
            size_t close = tok.find('>');
            std::vector<int> keys;
            // Takes what lies between the brackets: in "<c4 e4>:8" that is "c4 e4".
            std::istringstream inner(tok.substr(1, close - 1));
            std::string p;
            while (inner >> p) {
                size_t j = 0;
                int key = 0;
                if (!ParsePitch(p, j, key)) return false;
                // Length and suffixes belong after the '>' and apply to the whole chord, so a
                // chord note may hold nothing but its pitch.
                if (j != p.size()) return Fail("bad chord note '" + p + "'");
                keys.push_back(key);
            }
            if (keys.empty()) return Fail("empty chord");
            size_t i = close + 1;
            if (!ParseLength(tok, i)) return false;
            return Sound(keys, tok, i);
        }
        if (tok[0] == 'r') {
            size_t i = 1;
            if (!ParseLength(tok, i)) return false;
            if (i != tok.size()) return Fail("bad rest '" + tok + "'");
            // A rest ends ties first, so that a later note of the same key starts anew.
            FlushTies();
            pos += length;
            return true;
        }
        size_t i = 0;
        int key = 0;
        if (!ParsePitch(tok, i, key)) return false;
        if (!ParseLength(tok, i)) return false;
        return Sound({key}, tok, i);
    }

    // Reads pattern names, one bar for each: "-" is a silent bar and "name*4" plays four. Bar
    // lines are skipped, because a pattern is stretched to fill its bar whatever its number of
    // steps.
    bool Drums(const std::string& text) {
        std::istringstream in(text);
        std::string tok;
        // 96 is the neutral level: the step velocities below are multiplied by level / 96.
        int level = 96;
        while (in >> tok) {
            if (tok == "|") continue;
            if (int d = Dynamic(tok); d >= 0) {
                level = d;
                continue;
            }
            int count = 1;
            std::string name = tok;
            if (size_t star = tok.find('*'); star != std::string::npos) {
                name = tok.substr(0, star);
                if (!ParseInt(tok.substr(star + 1), count) || count < 1) return Fail("bad repeat '" + tok + "'");
            }
            for (int n = 0; n < count; ++n) {
                if (name != "-") {
                    auto it = reader.patterns.find(name);
                    if (it == reader.patterns.end()) return Fail("no pattern '" + name + "'");
                    const Pattern& pat = it->second;
                    if (barTicks % pat.steps != 0) return Fail("pattern '" + name + "' does not divide the bar");
                    // In a 4/4 bar of 3072 ticks a pattern of 16 steps has 192 ticks a step, one
                    // of 8 steps has 384.
                    int64_t step = barTicks / pat.steps;
                    for (const PatternRow& row : pat.rows) {
                        for (int s = 0; s < pat.steps; ++s) {
                            int v = 0;
                            switch (row.grid[s]) {
                                case 'X': v = 118; break;
                                case 'x': v = 96; break;
                                case 'o': v = 60; break;
                                default: break;
                            }
                            // At p an 'x' gives 96 * 50 / 96 = 50. At ff an 'X' gives 137, which
                            // Emit cuts to 127. A hit lasts at most a sixteenth, 192 ticks.
                            if (v) Emit(row.key, pos + s * step, std::min<int64_t>(step, 192), v * level / 96);
                        }
                    }
                }
                pos += barTicks;
            }
        }
        return true;
    }
};

// ---- the lines of the score ---------------------------------------------

bool ReadPart(Reader& r, const std::vector<std::string>& w) {
    if (w.size() < 3) return r.Fail("part needs a name and an instrument");
    if (r.PartIndex(w[1]) >= 0) return r.Fail("part '" + w[1] + "' defined twice");
    Part part;
    PartStyle style;
    part.name = w[1];
    if (w[2] == "kit") {
        part.drums = true;
        // Channels count from 0 here, so 9 is General MIDI's percussion channel 10.
        part.channel = 9;
        part.program = 0;
    } else {
        part.program = ProgramByName(w[2]);
        if (part.program < 0) return r.Fail("unknown instrument '" + w[2] + "'");
        // One above the highest channel a melodic part has so far, stepping over the percussion
        // channel: after a part on 8 the next gets 10.
        int channel = 0;
        for (const Part& p : r.song.parts)
            if (!p.drums) channel = std::max(channel, p.channel + 1);
        if (channel == 9) ++channel;
        part.channel = channel;
    }
    // Options come in pairs. The condition lets a lone last word into the loop, where it is
    // reported instead of being dropped.
    for (size_t i = 3; i + 1 < w.size() + 1; i += 2) {
        if (i + 1 >= w.size()) return r.Fail("part option '" + w[i] + "' without a value");
        const std::string& key = w[i];
        const std::string& value = w[i + 1];
        int v = 0;
        if (key == "gate") {
            // atof gives 0 for text that is not a number, and the range check then refuses it.
            style.gate = std::atof(value.c_str());
            if (style.gate <= 0.0 || style.gate > 1.0) return r.Fail("gate must be in (0, 1]");
            continue;
        }
        if (!ParseInt(value, v) || v < 0 || v > 127) return r.Fail("bad value for '" + key + "'");
        if (key == "vol") part.volume = v;
        else if (key == "pan") part.pan = v;
        else if (key == "rev") part.reverb = v;
        else if (key == "cho") part.chorus = v;
        else if (key == "vel") style.velocity = v;
        else if (key == "ch") part.channel = v;
        else return r.Fail("unknown part option '" + key + "'");
    }
    // Checked after the options, since "ch" may have replaced the channel chosen above.
    if (part.channel > 15) return r.Fail("no channel left for part '" + part.name + "'");
    // Both lists are extended here together, so that a part's index finds its style.
    r.song.parts.push_back(part);
    r.styles.push_back(style);
    return true;
}

bool ReadSection(Reader& r, const std::vector<std::string>& w, Section& s) {
    if (w.size() < 2) return r.Fail("section needs a name");
    if (r.sections.count(w[1])) return r.Fail("section '" + w[1] + "' defined twice");
    s = Section{};
    s.name = w[1];
    s.numerator = r.defaultNumerator;
    s.denominator = r.defaultDenominator;
    bool metreGiven = false;
    int transpose = 0;
    // Only remembered here and copied after the loop, so "from", "metre" and "transpose" may come
    // in any order.
    const Section* from = nullptr;
    for (size_t i = 2; i < w.size(); i += 2) {
        if (i + 1 >= w.size()) return r.Fail("section option '" + w[i] + "' without a value");
        if (w[i] == "metre") {
            if (!ParseMetre(w[i + 1], s.numerator, s.denominator)) return r.Fail("bad metre '" + w[i + 1] + "'");
            metreGiven = true;
        } else if (w[i] == "from") {
            auto it = r.sections.find(w[i + 1]);
            if (it == r.sections.end()) return r.Fail("no section '" + w[i + 1] + "' to copy");
            from = &it->second;
        } else if (w[i] == "transpose") {
            if (!ParseInt(w[i + 1], transpose)) return r.Fail("bad transpose");
        } else {
            return r.Fail("unknown section option '" + w[i] + "'");
        }
    }
    if (from) {
        // A copy keeps the metre of its source, not the score's default, unless it names its own.
        if (!metreGiven) {
            s.numerator = from->numerator;
            s.denominator = from->denominator;
        }
        s.parts = from->parts;
        s.order = from->order;
        for (auto& [name, pt] : s.parts) {
            // Shifts add up: a section copied with 2 from one that was itself copied with 3 sounds
            // 5 semitones above the first.
            pt.transpose += transpose;
            pt.copied = true;
        }
    } else if (transpose != 0) {
        return r.Fail("transpose needs a section to copy");
    }
    return true;
}

// "name: notes" starts a part's line; a line that does not start with a part
// name and a colon goes on with the part before it.
bool ReadContent(Reader& r, Section& s, const std::string& line, std::string& current) {
    // The line has at least one word, because ParseScore skips blank lines; w[0] relies on that.
    std::vector<std::string> w = Words(line);
    std::string text = line;
    if (w[0].size() > 1 && w[0].back() == ':') {
        std::string name = w[0].substr(0, w[0].size() - 1);
        if (r.PartIndex(name) < 0) return r.Fail("section " + s.name + ": no part '" + name + "'");
        text = line.substr(line.find(':') + 1);
        auto it = s.parts.find(name);
        if (it == s.parts.end()) {
            s.parts[name] = PartText{"", 0, false};
            s.order.push_back(name);
        } else if (it->second.copied) {
            // The first line for a copied part replaces the copied music and its transposition.
            // The flag is cleared with it, so later lines add to the new text.
            it->second = PartText{"", 0, false};
        }
        current = name;
    } else if (current.empty()) {
        return r.Fail("section " + s.name + ": a line without a part");
    }
    std::vector<std::string> rest = Words(text);
    if (!rest.empty() && rest[0][0] == '=') {
        // "=lead +12": this section's line of another part, shifted.
        auto src = s.parts.find(rest[0].substr(1));
        if (src == s.parts.end() || src->first == current) return r.Fail("section " + s.name + ": nothing to copy in '" + rest[0] + "'");
        int shift = 0;
        if (rest.size() > 2 || (rest.size() == 2 && !ParseInt(rest[1], shift))) return r.Fail("bad copy '" + text + "'");
        // Takes the other part's text as it stands now; lines added to that part later do not
        // reach this copy. The shift comes on top of the transposition the source already has.
        PartText copy = src->second;
        copy.transpose += shift;
        copy.copied = false;
        s.parts[current] = copy;
        return true;
    }
    // The newline keeps the last word of one line from joining the first of the next. Bars may run
    // over line ends.
    s.parts[current].text += "\n" + text;
    return true;
}

bool ReadPatternRow(Reader& r, Pattern& p, const std::string& name, const std::vector<std::string>& w) {
    PatternRow row;
    row.key = DrumKeyByName(w[0]);
    if (row.key < 0) return r.Fail("pattern " + name + ": unknown drum '" + w[0] + "'");
    // The words after the drum name are joined, so a grid can be spaced into groups: "x... x..."
    // is 8 steps.
    for (size_t i = 1; i < w.size(); ++i) row.grid += w[i];
    for (char c : row.grid)
        if (c != 'X' && c != 'x' && c != 'o' && c != '.') return r.Fail("pattern " + name + ": bad step '" + std::string(1, c) + "'");
    int steps = static_cast<int>(row.grid.size());
    if (steps == 0) return r.Fail("pattern " + name + ": empty row");
    if (p.steps != 0 && p.steps != steps) return r.Fail("pattern " + name + ": rows of different lengths");
    p.steps = steps;
    p.rows.push_back(row);
    return true;
}

// Lays out the sections of the form one after another.
bool ReadForm(Reader& r, const std::vector<std::string>& w) {
    int64_t tick = 0;
    bool looped = false;
    int lastNum = 0, lastDen = 0;
    for (size_t i = 1; i < w.size(); ++i) {
        // The marks "start" and "loop" note the current tick and take no time. They are tested
        // before the section names, so a section with such a name could not be placed.
        if (w[i] == "start") {
            r.song.startTick = tick;
            continue;
        }
        if (w[i] == "loop") {
            if (looped) return r.Fail("form: two loop marks");
            looped = true;
            r.song.loopStartTick = tick;
            continue;
        }
        auto it = r.sections.find(w[i]);
        if (it == r.sections.end()) return r.Fail("form: no section '" + w[i] + "'");
        const Section& s = it->second;
        int64_t bar = BarTicks(s.numerator, s.denominator);
        // A metre is recorded just where it changes. The zeros match no real metre, so the first
        // section records one.
        if (s.numerator != lastNum || s.denominator != lastDen) {
            r.song.metres.push_back({tick, s.numerator, s.denominator});
            lastNum = s.numerator;
            lastDen = s.denominator;
        }
        r.song.sections.push_back({tick, s.name});
        // -1 until the first part has been written and has set the length for the others.
        int64_t sectionLength = -1;
        for (const std::string& name : s.order) {
            int index = r.PartIndex(name);
            const PartText& pt = s.parts.at(name);
            // The text is read anew each time the form names the section, now with its place in
            // the song. Drum parts get no transposition, because their keys choose instruments and
            // not pitches.
            PartWriter pw(r, index, r.styles[index], r.song.parts[index].drums ? 0 : pt.transpose, tick, bar,
                          BeatTicks(s.numerator, s.denominator), "section " + s.name + ", part " + name);
            bool ok = r.song.parts[index].drums ? pw.Drums(pt.text) : pw.Pitched(pt.text);
            if (!ok) return false;
            // Parts of a section must end together, or the next section would start at the wrong
            // place for some of them.
            if (sectionLength >= 0 && pw.pos != sectionLength)
                return r.Fail("section " + s.name + ": part " + name + " has " + std::to_string(pw.pos / bar) +
                              " bars, the parts before it " + std::to_string(sectionLength / bar));
            sectionLength = pw.pos;
        }
        if (sectionLength <= 0) return r.Fail("section " + s.name + " is empty");
        tick += sectionLength;
    }
    // A loop mark with no section after it would make a loop of length 0.
    if (!looped || r.song.loopStartTick == tick) return r.Fail("form: no looped sections");
    r.song.loopEndTick = tick;
    return true;
}

// Such a word at the start of a line ends the open pattern or section. A part may still bear one
// as its name, since its line begins with the colon attached, as in "level:".
bool IsKeyword(const std::string& w) {
    return w == "title" || w == "tempo" || w == "level" || w == "metre" || w == "part" || w == "pattern" || w == "section" ||
           w == "form";
}

}  // namespace

int64_t BarTicks(int numerator, int denominator) {
    // Multiplies before dividing, so the result stays whole: 6/8 gives 6 * 3072 / 8 = 2304 ticks.
    return static_cast<int64_t>(numerator) * 4 * kTicksPerQuarter / denominator;
}

bool ParseScore(const std::string& text, Song& song, std::string& error) {
    song = Song{};
    Reader r{song, error, {}, {}, {}};
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    enum class Block { None, Pattern, Section } block = Block::None;
    std::string blockName;
    Pattern pattern;
    Section section;
    std::string currentPart;
    bool formSeen = false;
    double levelDb = 0.0;

    // A pattern or section becomes visible to others only here, after its last line, so one cannot
    // copy or use itself while it is being read.
    auto closeBlock = [&]() {
        if (block == Block::Pattern) r.patterns[blockName] = pattern;
        if (block == Block::Section) r.sections[blockName] = section;
        block = Block::None;
    };
    // Adds the line number to a message already set, so it must run after the call that failed.
    // Mistakes in a section's notes are found while the form is laid out and thus carry the form's
    // line number.
    auto fail = [&]() {
        error = "line " + std::to_string(lineNo) + ": " + error;
        return false;
    };

    while (std::getline(in, raw)) {
        ++lineNo;
        // '#' after a space or at the start of a line begins a comment (in a
        // note it is a sharp).
        size_t hash = raw.find('#');
        // Passes over a '#' that touches the character before it, as in "f#4". If none is left,
        // hash is npos and the whole line is kept.
        while (hash != std::string::npos && hash > 0 && !std::isspace(static_cast<unsigned char>(raw[hash - 1])))
            hash = raw.find('#', hash + 1);
        std::string line = raw.substr(0, hash);
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        if (IsKeyword(w[0])) {
            // Must come before the keyword is handled: "section" may copy the section just ended,
            // and "form" needs the last one stored.
            closeBlock();
            if (w[0] == "title") {
                song.title = line.substr(line.find("title") + 5);
                // With nothing after the keyword the search gives npos, and the erase leaves an
                // empty title.
                song.title.erase(0, song.title.find_first_not_of(' '));
            } else if (w[0] == "tempo") {
                if (w.size() != 2 || (song.tempo = std::atof(w[1].c_str())) <= 0.0) return r.Fail("bad tempo"), fail();
            } else if (w[0] == "level") {
                // A whole song's loudness in decibels: scales every part's
                // channel volume (General MIDI maps it as 40 log10 v/127 dB).
                if (w.size() != 2) return r.Fail("bad level"), fail();
                levelDb = std::atof(w[1].c_str());
            } else if (w[0] == "metre") {
                if (w.size() != 2 || !ParseMetre(w[1], r.defaultNumerator, r.defaultDenominator))
                    return r.Fail("bad metre"), fail();
            } else if (w[0] == "part") {
                if (!ReadPart(r, w)) return fail();
            } else if (w[0] == "pattern") {
                if (w.size() != 2) return r.Fail("pattern needs a name"), fail();
                if (r.patterns.count(w[1])) return r.Fail("pattern '" + w[1] + "' defined twice"), fail();
                block = Block::Pattern;
                blockName = w[1];
                pattern = Pattern{};
            } else if (w[0] == "section") {
                if (!ReadSection(r, w, section)) return fail();
                // A new section has no current part, so its first line must name one.
                currentPart.clear();
                block = Block::Section;
                blockName = w[1];
            } else if (w[0] == "form") {
                if (formSeen) return r.Fail("two forms"), fail();
                formSeen = true;
                if (!ReadForm(r, w)) return fail();
            }
            continue;
        }
        if (block == Block::Pattern) {
            if (!ReadPatternRow(r, pattern, blockName, w)) return fail();
        } else if (block == Block::Section) {
            if (!ReadContent(r, section, line, currentPart)) return fail();
        } else {
            return r.Fail("cannot read '" + w[0] + "'"), fail();
        }
    }
    closeBlock();
    if (!formSeen) {
        error = "the score has no form";
        return false;
    }
    for (Part& p : song.parts) {
        // Done after the last line, so "level" also reaches parts defined below it. At -12 dB the
        // factor is 10^-0.3, about 0.501, and volume 100 becomes 50; at +5 dB it would be 133,
        // which is refused.
        p.volume = static_cast<int>(std::lround(p.volume * std::pow(10.0, levelDb / 40.0)));
        if (p.volume > 127) {
            error = "the level takes part " + p.name + " above volume 127";
            return false;
        }
    }
    // Notes were added part by part, so they are not yet in time order. The stable sort leaves
    // notes on one tick in the order they were written.
    std::stable_sort(song.notes.begin(), song.notes.end(),
                     [](const Note& a, const Note& b) { return a.tick < b.tick; });
    return true;
}

}  // namespace music
