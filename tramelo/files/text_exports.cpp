/*
 * Builds each export format as one whole string, every line ended by CR LF and the file closed by
 * an empty line. Vertices are read from indexes 1..VertexCount and maps from entities
 * 1..EntityCount. The listings (ASCII, AutoLISP, HTML) write only the map values the options
 * select, through SelectedValues. The source and table formats (Pascal, C, LaTeX) always write
 * seven values per map, through SevenValues. RawText writes instead each point the point generator
 * yields.
 */
#include "files/text_exports.h"

#include <cstdint>
#include <vector>

#include "files/point_generator.h"
#include "model/number_text.h"

namespace tramelo {

namespace {
const char* const kEol = "\r\n";

std::string I5(long long value) { return FormatInt(value, 5); }
std::string F10(float value) { return FormatReal(value, 10, 4); }

// The values of a map line that the check boxes select, in their fixed order.
std::vector<std::string> SelectedValues(const TEntity& e, const TExportOptions& options)
{
    std::vector<std::string> values;
    // The order comes from these tests, not from the options. With every box checked a line holds
    // 8 values: A11 A12 A21 A22 TX TY colour probability.
    if (options.Matrix)
        for (float v : {e.A11, e.A12, e.A21, e.A22}) values.push_back(F10(v));
    if (options.Translation)
        for (float v : {e.TX, e.TY}) values.push_back(F10(v));
    // a 32-bit integer, as the document file writes it
    if (options.Colour) values.push_back(FormatInt(static_cast<std::int32_t>(e.Color), 10));
    if (options.Probability) values.push_back(F10(e.Probability));
    return values;
}

// The program-source and table formats always write the whole map.
std::vector<std::string> SevenValues(const TEntity& e)
{
    // Colour is left out, so each map gives exactly the seven values the C declaration [][7] and
    // the Pascal bound 7*count expect.
    return {F10(e.A11), F10(e.A12), F10(e.A21), F10(e.A22), F10(e.TX), F10(e.TY), F10(e.Probability)};
}

std::string Join(const std::vector<std::string>& parts, const char* separator)
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        // The separator goes only between parts, so one part gives just that part and an empty
        // list gives an empty string.
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

// Array initialisers: every element line but the last ends with a comma.
const char* ElementEnd(int i, int count) { return i < count ? ",\r\n" : "\r\n"; }
}  // namespace

std::string AsciiText(const TScene& scene, const TExportOptions& options)
{
    std::string text;
    if (options.Vertices) {
        text += "[body]\r\n";
        // Indexes start at 1, so slot 0 of the vertex arrays is never written.
        for (int i = 1; i <= scene.VertexCount; ++i) text += I5(scene.VertexX[i]) + " " + I5(scene.VertexY[i]) + kEol;
    }
    if (options.Maps) {
        text += "[transformace]\r\n";
        for (int k = 1; k <= scene.EntityCount; ++k)
            text += Join(SelectedValues(scene.Entities[k], options), "") + kEol;
    }
    // The extra CR LF adds the closing empty line that every format has.
    return text + kEol;
}

std::string RawText(const TScene& scene, const TExportOptions& options, TRandom& random)
{
    std::string text;
    // Sized for about 23 bytes a point: two 10-character fields, a space and CR LF. The 2 is the
    // final CR LF.
    text.reserve(static_cast<size_t>(options.Iterations) * 23 + 2);
    TPointGenerator generator(scene, random);
    // The callback runs once per point the generator yields, and each point becomes one line.
    generator.Generate(options.StartIterations, options.Iterations,
                       [&](float x, float y) { text += F10(x) + " " + F10(y) + kEol; });
    return text + kEol;
}

std::string AutoLispText(const TScene& scene, const TExportOptions& options)
{
    std::string text = "; Vystup z programu Tramelo\r\n";
    if (options.Vertices) {
        text += "(setq body '(\r\n";
        for (int i = 1; i <= scene.VertexCount; ++i)
            text += "  (" + I5(scene.VertexX[i]) + " " + I5(scene.VertexY[i]) + ")" + kEol;
        text += "))\r\n";
    }
    if (options.Maps) {
        text += "(setq transformace '(\r\n";
        for (int k = 1; k <= scene.EntityCount; ++k)
            text += "  (" + Join(SelectedValues(scene.Entities[k], options), "") + ")" + kEol;
        text += "))\r\n";
    }
    return text + kEol;
}

std::string PascalText(const TScene& scene, const TExportOptions& options)
{
    std::string text = "{ Vystup z programu Tramelo }\r\n\r\nconst\r\n";
    if (options.Vertices) {
        const int n = scene.VertexCount;
        // Two integers per vertex, so 4 vertices declare [1..8]. The product is taken in long long
        // so that doubling a large count cannot overflow int.
        text += "body:array [1.." + FormatInt(2LL * n) + "] of integer=(\r\n";
        for (int i = 1; i <= n; ++i) text += I5(scene.VertexX[i]) + "," + I5(scene.VertexY[i]) + ElementEnd(i, n);
        text += ");\r\n\r\n";
    }
    if (options.Maps) {
        const int count = scene.EntityCount;
        // Seven reals per map, so 3 maps declare [1..21].
        text += "transformace:array [1.." + FormatInt(7LL * count) + "] of real=(\r\n";
        for (int k = 1; k <= count; ++k) text += Join(SevenValues(scene.Entities[k]), ",") + ElementEnd(k, count);
        text += ");\r\n\r\n";
    }
    return text + kEol;
}

std::string CText(const TScene& scene, const TExportOptions& options)
{
    std::string text = "/* Vystup z programu Tramelo */\r\n\r\n";
    if (options.Vertices) {
        const int n = scene.VertexCount;
        // The outer size is left to the compiler, which counts the initialiser rows.
        text += "int body[][2]={\r\n";
        for (int i = 1; i <= n; ++i)
            text += "{" + I5(scene.VertexX[i]) + "," + I5(scene.VertexY[i]) + "}" + ElementEnd(i, n);
        text += "};\r\n\r\n";
    }
    if (options.Maps) {
        const int count = scene.EntityCount;
        text += "float transformace[][7]={\r\n";
        for (int k = 1; k <= count; ++k)
            text += "{" + Join(SevenValues(scene.Entities[k]), ",") + "}" + ElementEnd(k, count);
        text += "};\r\n\r\n";
    }
    return text + kEol;
}

std::string LatexText(const TScene& scene, const TExportOptions& options)
{
    std::string text;
    if (options.Vertices) {
        // Two right-aligned columns. Each row ends with the LaTeX row break \\.
        text += "\\begin{tabular}{|r|r|}\r\n\\hline\r\n";
        for (int i = 1; i <= scene.VertexCount; ++i)
            text += I5(scene.VertexX[i]) + " & " + I5(scene.VertexY[i]) + " \\\\\r\n";
        text += "\\hline\r\n\\end{tabular}\r\n\r\n";
    }
    if (options.Maps) {
        text += "\\begin{tabular}{|r|r|r|r|r|r|r|}\r\n\\hline\r\n";
        // Seven columns, matching the seven values of SevenValues.
        for (int k = 1; k <= scene.EntityCount; ++k) text += Join(SevenValues(scene.Entities[k]), " & ") + " \\\\\r\n";
        text += "\\hline\r\n\\end{tabular}\r\n\r\n";
    }
    return text + kEol;
}

std::string HtmlText(const TScene& scene, const TExportOptions& options)
{
    std::string text = "<HTML>\r\n<HEAD>\r\n<TITLE>Vystup z programu Tramelo</TITLE>\r\n</HEAD>\r\n\r\n<BODY>\r\n";
    if (options.Vertices) {
        text += "<TABLE BORDER>\r\n";
        for (int i = 1; i <= scene.VertexCount; ++i)
            text += "<TR><TD>" + I5(scene.VertexX[i]) + "<TD>" + I5(scene.VertexY[i]) + kEol;
        text += "</TABLE>\r\n";
    }
    if (options.Maps) {
        text += "<HR>\r\n<TABLE BORDER>\r\n";
        for (int k = 1; k <= scene.EntityCount; ++k) {
            text += "<TR>";
            // Each selected value goes into a cell of its own.
            for (const std::string& value : SelectedValues(scene.Entities[k], options)) text += "<TD>" + value;
            text += "</TR>\r\n";
        }
        text += "</TABLE>\r\n";
    }
    // The closing tags come before the final empty line.
    return text + "</BODY>\r\n</HTML>\r\n\r\n";
}

}  // namespace tramelo
