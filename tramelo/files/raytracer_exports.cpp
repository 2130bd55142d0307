/*
 * Writes the walk's points as POV-Ray or Vivid scene text. Scene adds the common header and the
 * head, runs a TPointGenerator over the scene with the given random source, and appends one
 * snippet per point before the tail. The three exporters differ only in head, point text and tail.
 */
#include "files/raytracer_exports.h"

#include "files/point_generator.h"
#include "model/number_text.h"

namespace tramelo {

namespace {
const char* const kCommonHead = "/* Soubor je generovan programem Tramelo verze 2.0 */\r\n\r\n";

const char* const kPovHead =
    "#include \"colors.inc\"\r\n"
    "camera {\r\n"
    "  location <0,0,2000>\r\n"
    "  look_at  <0,0,0>\r\n"
    "  up       <0,1,0>\r\n"
    "}\r\n"
    "light_source {\r\n"
    "  <2000,2000,2000>\r\n"
    "  color White\r\n"
    "}\r\n"
    "\r\n";

const char* const kBlobTail =
    "  texture {\r\n"
    "    pigment {\r\n"
    "      color Sienna\r\n"
    "    }\r\n"
    "    finish {\r\n"
    "      ambient 0.3\r\n"
    "      diffuse 0.7\r\n"
    "      phong 1\r\n"
    "    }\r\n"
    "  }\r\n"
    "}\r\n";

const char* const kVividHead =
    "#include color.vc\r\n"
    "studio {\r\n"
    "  from      0 0 3000\r\n"
    "  at        0 0 0\r\n"
    "  up        0 1 0\r\n"
    "  angle     25\r\n"
    "  res       640 480\r\n"
    "  antialias adaptive\r\n"
    "  threshold 2\r\n"
    "  aspect    4/3\r\n"
    "  ambient   white * 0.1\r\n"
    "}\r\n"
    "light {\r\n"
    "  center    1000 1000 1000\r\n"
    "  type      point\r\n"
    "  color     white\r\n"
    "}\r\n"
    "\r\n";

// Both coordinates of every point go through this one FormatReal call, so all three exporters
// write numbers alike.
std::string F10(float value) { return FormatReal(value, 10, 4); }

// Head, one piece of text per generated point, tail.
template <class PointText>
std::string Scene(const TScene& scene, const TExportOptions& options, TRandom& random, const char* head,
                  const char* tail, PointText pointText)
{
    // The head is copied before the walk, so a head pointer such as PovBlobText's head.c_str()
    // only needs to live for this call.
    std::string text = std::string(kCommonHead) + head;
    TPointGenerator generator(scene, random);
    // StartIterations steps are taken and discarded first, then Iterations points are written.
    generator.Generate(options.StartIterations, options.Iterations,
                       [&](float x, float y) { text += pointText(F10(x), F10(y)); });
    // One more CR LF always follows the tail. With the empty tails of the sphere and Vivid
    // exports, the file ends in a blank line.
    return text + tail + "\r\n";
}
}  // namespace

std::string PovSpheresText(const TScene& scene, const TExportOptions& options, TRandom& random)
{
    return Scene(scene, options, random, kPovHead, "", [](const std::string& x, const std::string& y) {
        return "sphere { <" + x + "," + y +
               ",0>,2\r\n"
               "  texture {pigment {color Sienna} finish {ambient 0.3 diffuse 0.7 phong 1}}}\r\n";
    });
}

std::string PovBlobText(const TScene& scene, const TExportOptions& options, TRandom& random)
{
    // The blob opens after the POV head with its threshold. kBlobTail supplies the shared texture
    // and the closing brace.
    const std::string head = std::string(kPovHead) + "blob {\r\n  threshold 0.7\r\n";
    return Scene(scene, options, random, head.c_str(), kBlobTail, [](const std::string& x, const std::string& y) {
        // In POV-Ray's blob syntax, each point is a component of strength 1.2 and radius 4.
        return "  component 1.2,4, <" + x + "," + y + ",0>\r\n";
    });
}

std::string VividText(const TScene& scene, const TExportOptions& options, TRandom& random)
{
    // Each sphere is preceded by its own surface statement.
    return Scene(scene, options, random, kVividHead, "", [](const std::string& x, const std::string& y) {
        return "surface{ diff 0 0 0 shine 100 white}\r\n"
               "sphere { center " +
               x + " " + y + " 0 radius 2}\r\n";
    });
}

}  // namespace tramelo
