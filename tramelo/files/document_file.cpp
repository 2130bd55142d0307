/*
 * Writes a scene as CR LF text and reads that text back into a scene. DocumentText lays out a
 * creator line, a version line, a vertex count with one "x y" line per vertex, an entity count
 * with one line of six reals and a colour per entity, and an "end" line. ReadDocument walks the
 * same layout through a TDocumentReader, which turns tokens into numbers and adds messages to a
 * TDocumentReadResult. Parsing fills a copy of the scene, and the copy replaces the caller's scene
 * only when no count is out of range.
 */
#include "files/document_file.h"

#include <algorithm>
#include <cstring>

#include "files/input_file.h"
#include "files/number_reading.h"
#include "files/text_scanner.h"
#include "model/number_text.h"

namespace tramelo {

namespace {
constexpr const char* kEol = "\r\n";

// Characters first..last of a line, counted from 1, as far as the line goes.
std::string Chars(const std::string& line, std::size_t first, std::size_t last)
{
    // A line shorter than first gives an empty string, and substr cuts off a range that runs past
    // the end, so Chars("version=2", 9, 18) gives "2".
    if (line.size() < first) return {};
    return line.substr(first - 1, last - first + 1);
}

bool StartsWith(const std::string& line, const char* prefix)
{
    // compare stops at the end of a shorter line, so a line shorter than the prefix does not
    // match.
    return line.compare(0, std::strlen(prefix), prefix) == 0;
}

// Reads one document stream as lines, tokens and numbers, and reports each kind of number fault
// into the shared result at most once.
class TDocumentReader {
public:
    TDocumentReader(std::istream& in, TDocumentReadResult& result) : scanner_(in, 4096), result_(result) {}

    std::string Line()
    {
        std::string line;
        scanner_.ReadLine(line);  // past the end: an empty line
        return line;
    }
    void Report(const char* message) { result_.Messages.emplace_back(message); }

    std::int32_t Integer() { return Note(ParseInt32(Token())); }
    // The colour goes through the integer parser, and its bits are kept as an unsigned value.
    std::uint32_t Colour() { return static_cast<std::uint32_t>(Note(ParseColour(Token()))); }
    float Real()
    {
        const TReadFloat r = ParseFloat(Token());
        NoteStatus(r.Status);
        return r.Value;
    }
    void SkipLine() { scanner_.SkipLine(); }
    bool FindsEndLine()
    {
        std::string line;
        // Lines before the end line are skipped whatever they hold; only a line exactly equal to
        // "end" counts.
        while (scanner_.ReadLine(line))
            if (line == "end") return true;
        return false;
    }

private:
    std::string Token()
    {
        std::string token;
        scanner_.ReadToken(token);
        return token;
    }
    std::int32_t Note(TReadInt r)
    {
        NoteStatus(r.Status);
        return r.Value;
    }
    void NoteStatus(TNumberStatus status)
    {
        // The flags keep each message to one per document however many numbers fail; any other
        // status reports nothing.
        if (status == TNumberStatus::Invalid && !badNumber_) {
            badNumber_ = true;
            Report(kBadNumber);
        } else if (status == TNumberStatus::TooLarge && !tooLarge_) {
            tooLarge_ = true;
            Report(kNumberTooLarge);
        }
    }

    TTextScanner scanner_;
    TDocumentReadResult& result_;
    bool badNumber_ = false;
    bool tooLarge_ = false;
};
}  // namespace

std::string DocumentText(const TScene& scene)
{
    // Counts are clamped to what the arrays hold, so a negative count writes 0 entries and an
    // oversized one writes the maximum.
    const int n = std::clamp(scene.VertexCount, 0, kMaxVertices);
    const int count = std::clamp(scene.EntityCount, 0, kMaxSlots);
    std::string text;
    // The reservation only estimates the text length; appending past it still works.
    text.reserve(64 + 12 * static_cast<std::size_t>(n) + 78 * static_cast<std::size_t>(count));
    text += "creator=Tramelo\r\nversion=2.0\r\n";
    text += "points=" + FormatInt(n) + kEol;
    // Vertices and entities sit at indices 1..n and 1..count; index 0 is never written.
    for (int i = 1; i <= n; ++i) text += FormatInt(scene.VertexX[i], 5) + ' ' + FormatInt(scene.VertexY[i], 5) + kEol;
    text += "objects=" + FormatInt(count) + kEol;
    for (int k = 1; k <= count; ++k) {
        const TEntity& e = scene.Entities[k];
        for (float v : {e.A11, e.A12, e.A21, e.A22, e.TX, e.TY}) text += FormatReal(v, 10, 4) + ' ';
        // The colour is written as its signed 32-bit value in a field of width 10.
        text += FormatInt(static_cast<std::int32_t>(e.Color), 10) + kEol;
    }
    text += "end\r\n\r\n";
    return text;
}

TWriteResult WriteDocumentFile(const std::string& path, const TScene& scene)
{
    return WriteFileAtomically(path, DocumentText(scene));
}

TDocumentReadResult ReadDocument(std::istream& in, TScene& scene)
{
    TDocumentReadResult result;
    TDocumentReader reader(in, result);
    // Everything goes into a copy first, so a refused file changes nothing.
    TScene read = scene;

    if (reader.Line() != "creator=Tramelo") reader.Report(kUnknownCreator);

    std::string line = reader.Line();
    if (!StartsWith(line, "version=")) reader.Report(kBadFormat);
    // Columns 9 to 18 hold the number after "version="; the number is taken even when the prefix
    // check failed.
    const long long version = LeadingInteger(Chars(line, 9, 18));
    // Kept because the count lines below reuse line.
    const std::string versionLine = line;

    // A count line: its prefix is checked, its number read from a fixed
    // column range; a count the scene cannot hold refuses the whole file.
    const auto count = [&](const char* prefix, const char* badPrefix, int max, const char* tooMany) -> int {
        line = reader.Line();
        if (!StartsWith(line, prefix)) reader.Report(badPrefix);
        // The number starts right after the prefix: for "points=" it is read from column 8 up to
        // column 107.
        const std::size_t first = std::strlen(prefix) + 1;
        const long long value = LeadingInteger(Chars(line, first, first + 99));
        if (value >= 0 && value <= max) return static_cast<int>(value);
        reader.Report(tooMany);
        result.Rejected = true;
        return -1;
    };

    const int n = count("points=", kBadVertexCount, kMaxVertices, kTooManyVertices);
    // Returning before the final assignment leaves the caller's scene as it was, with Rejected
    // set.
    if (n < 0) return result;
    read.VertexCount = n;
    for (int i = 1; i <= n; ++i) {
        read.VertexX[i] = reader.Integer();
        read.VertexY[i] = reader.Integer();
        // Anything after the two integers on a vertex line is ignored.
        reader.SkipLine();
    }

    const int slots = count("objects=", kBadEntityCount, kMaxSlots, kTooManyEntities);
    if (slots < 0) return result;
    read.EntityCount = slots;
    // For any other version the entity count is still stored, but slots 1..N keep the maps copied
    // from the old scene.
    if (version == 1 || version == 2) {
        for (int k = 1; k <= slots; ++k) {
            TEntity& e = read.Entities[k];
            for (float* field : {&e.A11, &e.A12, &e.A21, &e.A22, &e.TX, &e.TY}) *field = reader.Real();
            // Version 1 lines carry no colour, so the colour is set to 0 instead of read.
            e.Color = version == 2 ? reader.Colour() : 0;
            e.Probability = 0.0f;
            reader.SkipLine();
        }
        // A file cut short ends before its "end" line.
        if (!reader.FindsEndLine()) reader.Report(kFileIncomplete);
    } else if (StartsWith(versionLine, "version=")) {
        // (a line 2 of another kind was reported already)
        reader.Report(kUnknownVersion);
    }
    // This is reached even after format or number messages; only an out-of-range count keeps the
    // scene unchanged.
    scene = std::move(read);
    return result;
}

TDocumentReadResult ReadDocumentFile(const std::string& path, TScene& scene)
{
    std::ifstream in;
    const std::string error = OpenInputFile(path, in);
    // An empty error text means the stream is open.
    if (error.empty()) return ReadDocument(in, scene);
    TDocumentReadResult result;
    result.Opened = false;
    result.Messages.push_back(error);
    return result;
}

}  // namespace tramelo
