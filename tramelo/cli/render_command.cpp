// tramelo-cli render IN.trm OUT.bmp [--iterations N] [--start N] [--zoom Z] [--pan X Y]
//     [--colour 0|1|2] [--check 0|1|2] [--arithmetic 0|1|2] [--method 0..6]
//     [--transform 0..17 [--direction 0|1] [--xr X] [--yr Y] [--k1 V] [--k2 V]]
// The output window's first drawing after start, written as the 2048 x 1536 picture.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/command.h"
#include "files/bmp_file.h"
#include "files/document_file.h"
#include "model/attractor_renderer.h"
#include "model/float_fault.h"

namespace tramelo::cli {

namespace {

const char* const kUsage =
    "IN.trm OUT.bmp [--iterations N] [--start N] [--zoom Z] [--pan X Y] [--colour 0|1|2] [--check 0|1|2] "
    "[--arithmetic 0|1|2] [--method 0..6] [--transform 0..17 [--direction 0|1] [--xr X] [--yr Y] [--k1 V] [--k2 V]]";

// Messages go to standard error as the message box would show them.
class CollectingPrompts : public TPrompts {
public:
    std::vector<std::string> Shown;
    bool Confirm(const std::string& text) override
    {
        Message(text);
        return false;
    }
    void Error(const std::string& text) override { Message(text); }
    void Information(const std::string& text) override { Message(text); }
    void Warning(const std::string& text) override { Message(text); }
    void Message(const std::string& text) override
    {
        std::fprintf(stderr, "%s\n", text.c_str());
        Shown.push_back(text);
    }
    std::optional<std::uint32_t> ChooseColour(std::uint32_t) override { return std::nullopt; }
    std::optional<std::string> ChooseOpenFile(const TFileChoice&) override { return std::nullopt; }
    std::optional<std::string> ChooseSaveFile(const TFileChoice&) override { return std::nullopt; }
};

bool ParseInt(const std::string& text, int low, int high, int& value)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && value >= low && value <= high;
}

// The whole text is the number, as for the whole numbers: no blanks, no "+".
bool ParseReal(const std::string& text, double& value)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && at == end && std::isfinite(value);
}

bool ParseFloat(const std::string& text, float& value)
{
    float parsed = 0.0f;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, parsed);
    if (text.empty() || error != std::errc() || at != end || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

// The output window zooms out to 0.01 at most; zero, negative or underflowing
// values would collapse or mirror the picture.  Large values are left to the
// drawing, which reports a point beyond the float range as it always does.
bool ParseZoom(const std::string& text, float& value)
{
    float parsed = 0.0f;
    if (!ParseFloat(text, parsed) || !(parsed >= 0.01f)) return false;
    value = parsed;
    return true;
}

// A value the dialog's track bar can show: value = scale * position + offset,
// position in low..high.
bool ParsePosition(const std::string& text, double scale, double offset, int low, int high, int& position)
{
    double value = 0.0;
    if (!ParseReal(text, value)) return false;
    const double exact = (value - offset) / scale;
    const double nearest = std::nearbyint(exact);
    if (std::fabs(exact - nearest) > 1e-6 || nearest < low || nearest > high) return false;
    position = static_cast<int>(nearest);
    return true;
}

int Usage(const std::string& problem)
{
    if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
    std::fprintf(stderr, "usage: tramelo-cli render %s\n", kUsage);
    return 1;
}

int RunRender(const Args& args)
{
    std::vector<std::string> paths;
    TScene scene;  // the document leaves the settings and the view as set here
    int method = scene.Settings.ProbabilityMethod;
    TDrawOptions options;
    TOutputTransformControls transform;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](size_t offset = 1) -> const std::string* {
            return i + offset < args.size() ? &args[i + offset] : nullptr;
        };
        auto intOption = [&](int low, int high, int& target) {
            const std::string* v = value();
            if (!v || !ParseInt(*v, low, high, target)) return false;
            ++i;
            return true;
        };
        auto floatOption = [&](float& target, size_t offset = 1) {
            const std::string* v = value(offset);
            return v && ParseFloat(*v, target);
        };
        auto positionOption = [&](double scale, double offset, int low, int high, int& target) {
            const std::string* v = value();
            if (!v || !ParsePosition(*v, scale, offset, low, high, target)) return false;
            ++i;
            return true;
        };
        bool ok = true;
        if (a == "--iterations") {
            ok = intOption(0, 100000000, scene.Settings.MaxIterations);
        } else if (a == "--start") {
            ok = intOption(0, 100000000, scene.Settings.StartIterations);
        } else if (a == "--zoom") {
            const std::string* v = value();
            ok = v && ParseZoom(*v, scene.OutputZoom);
            i += 1;
        } else if (a == "--pan") {
            ok = floatOption(scene.OutputPanX) && floatOption(scene.OutputPanY, 2);
            i += 2;
        } else if (a == "--colour") {
            ok = intOption(0, 2, options.ColourMode);
        } else if (a == "--check") {
            ok = intOption(0, 2, options.CheckMode);
        } else if (a == "--arithmetic") {
            ok = intOption(0, 2, options.Arithmetic);
        } else if (a == "--method") {
            ok = intOption(0, 6, method);
        } else if (a == "--transform") {
            ok = intOption(0, kOutputTransformCount - 1, transform.TypTransformaci);
            transform.PovolitTransformace = 0;
        } else if (a == "--direction") {
            ok = intOption(0, 1, transform.SmerTransformace);
        } else if (a == "--xr") {
            ok = positionOption(10, -1000, 0, 200, transform.TrackBar1);
        } else if (a == "--yr") {
            ok = positionOption(10, -1000, 0, 200, transform.TrackBar2);
        } else if (a == "--k1") {
            ok = positionOption(0.025, 0, 1, 200, transform.TrackBar3);
        } else if (a == "--k2") {
            ok = positionOption(0.025, 0, 1, 200, transform.TrackBar4);
        } else if (a.rfind("--", 0) == 0 || paths.size() == 2) {
            return Usage("unexpected argument '" + a + "'");
        } else {
            paths.push_back(a);
        }
        if (!ok) return Usage("bad value for " + a);
    }
    if (paths.size() != 2) return Usage("");
    // Only the transformation's own options without --transform would be silently unused.
    if (!transform.Enabled() &&
        (transform.SmerTransformace != 0 || transform.TrackBar1 != 100 || transform.TrackBar2 != 100 ||
         transform.TrackBar3 != 100 || transform.TrackBar4 != 100))
        return Usage("--direction, --xr, --yr, --k1 and --k2 need --transform");

    scene.Settings.ProbabilityMethod = static_cast<std::uint8_t>(method);
    const TDocumentReadResult read = ReadDocumentFile(paths[0], scene);
    for (const std::string& m : read.Messages) std::fprintf(stderr, "%s\n", m.c_str());
    if (!read.Opened) return 1;
    if (read.Rejected) return 2;

    options.TransformEnabled = transform.Enabled();
    options.Transform = ParamsFromControls(transform);
    RasterCanvas picture(kPictureWidth, kPictureHeight);
    CollectingPrompts prompts;
    TRandom random;  // the first drawing after start
    std::string fault;
    try {
        DrawAttractor(scene, options, picture, prompts, random);
    } catch (const FloatFault& e) {
        fault = e.what();  // the picture keeps what was plotted
    }
    const TWriteResult written = WriteBmpFile(paths[1], picture);
    if (!fault.empty()) std::fprintf(stderr, "%s\n", fault.c_str());
    if (!written.ok) {
        std::fprintf(stderr, "%s\n", written.error.c_str());
        return 1;
    }
    return fault.empty() && prompts.Shown.empty() && read.Messages.empty() ? 0 : 2;
}

const RegisterCommand kRender({"render", kUsage, RunRender});

}  // namespace

}  // namespace tramelo::cli
