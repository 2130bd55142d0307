/*
 * Converts between a MapFileRecord and the fixed byte layout of a map file. RecordOf copies the
 * view and its fractal into a record. EncodeMapFile writes every field little-endian at fixed
 * offsets into a zeroed buffer of kMapFileSize bytes. DecodeMapFile reads the fields back from the
 * same offsets and rejects the record through Problem when a field is out of range. Writer and
 * Reader share the byte order and copy doubles as raw bits, so a record comes back bit for bit.
 */
#include "view/map_file_record.h"

#include <cmath>
#include <cstring>

#include "formulas/fractal_kinds.h"
#include "view/colour_styles.h"

namespace orbelin {

namespace {

// Offsets of the record's fields.
enum : std::size_t {
    kWidthAt = 0,
    kHeightAt = 4,
    kSavedRegionAt = 8,
    // The one-byte mode leaves bytes 49..55 unused; they stay zero from the zeroed buffer.
    kModeAt = 48,
    kJuliaReAt = 56,
    kJuliaImAt = 64,
    kXMinAt = 72,
    kXMaxAt = 80,
    kYMinAt = 88,
    kYMaxAt = 96,
    kDxAt = 104,
    kDyAt = 112,
    kMaxIterAt = 120,
    kBailoutAt = 124,
    kMapAt = 128,
    kPrecisionAt = 162544,
    kStyleAt = 162548,
    kZRatioAt = 162552,
    kAngleYAt = 162560,
    kAngleXAt = 162564,
    kDistanceAt = 162568,
    kKindAt = 162576,
};
// The map plus seven spare bytes must reach exactly to the precision field; a map of another size
// stops the build here.
static_assert(kMapAt + sizeof(EscapeMap) + 7 == kPrecisionAt);
static_assert(sizeof(EscapeMap) == kMapStride * kMapStride);
// The saved region must end before mode, or its doubles would overwrite it.
static_assert(kSavedRegionAt + sizeof(MapFileRecord::savedRegion) <= kModeAt);

class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    // Negative values are stored in two's complement: −1 becomes FF FF FF FF.
    void Int32(std::size_t at, std::int32_t v) { Unsigned(at, static_cast<std::uint32_t>(v), 4); }
    void Double(std::size_t at, double v)
    {
        std::uint64_t bits;
        // memcpy takes the double's bits without aliasing its storage; the shifts then store them
        // little-endian whatever the host order.
        std::memcpy(&bits, &v, sizeof bits);
        Unsigned(at, bits, 8);
    }

private:
    void Unsigned(std::size_t at, std::uint64_t v, int size)
    {
        for (int b = 0; b < size; ++b) bytes_[at + b] = static_cast<std::uint8_t>(v >> (8 * b));
    }
    std::vector<std::uint8_t>& bytes_;
};

class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    // The cast back restores the sign: FF FF FF FF reads as −1.
    std::int32_t Int32(std::size_t at) const { return static_cast<std::int32_t>(Unsigned(at, 4)); }
    double Double(std::size_t at) const
    {
        const std::uint64_t bits = Unsigned(at, 8);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

private:
    std::uint64_t Unsigned(std::size_t at, int size) const
    {
        std::uint64_t v = 0;
        // Reads from the highest byte down, so the first byte ends lowest: 01 02 00 00 gives
        // 0x0201 = 513.
        for (int b = size - 1; b >= 0; --b) v = v << 8 | bytes_[at + b];
        return v;
    }
    const std::vector<std::uint8_t>& bytes_;
};

const char* Problem(const MapFileRecord& r)
{
    if (r.width != kMapLast || r.height != kMapLast) return "mapa nemá rozměr 400 × 400 bodů";
    // kind is the raw byte, so any value from kKindCount to 255 is refused.
    if (r.kind >= kKindCount) return "neznámý druh fraktálu";
    if (r.mode > 1) return "neznámý tvar fraktálu (Mandelbrot nebo Julia)";
    if (r.precisionStep < 1 || r.precisionStep > 6) return "neplatná přesnost vykreslení";
    const double numbers[] = {
        r.savedRegion[0], r.savedRegion[1], r.savedRegion[2], r.savedRegion[3], r.juliaRe, r.juliaIm,
        r.xMin,           r.xMax,           r.yMin,           r.yMax,           r.dx,      r.dy};
    // isfinite refuses NaN and infinities in the region and the Julia point.
    for (double v : numbers)
        if (!std::isfinite(v)) return "oblast fraktálu není zadána platnými čísly";
    if (r.maxIter < 1 || r.maxIter > kMaxIterationLimit) return "neplatný počet iterací";
    if (r.bailout < 1) return "neplatný limit výpočtu funkce";
    if (r.style < 0 || r.style >= kStyleCount) return "neznámý styl fraktálu";
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(r.zRatio >= 1.0 && r.zRatio <= 10.0)) return "neplatný poměr zmenšení osy Z";
    // A NaN distance fails the comparison in the same way and is refused.
    if (!(std::fabs(r.distance) <= kMaxReliefDistance)) return "neplatná vzdálenost prostorového pohledu";
    return nullptr;
}

}  // namespace

MapFileRecord RecordOf(const MapView& view)
{
    // view.current must not be null; SaveMapFile checks HasFractal before calling this.
    const fractal& f = *view.current;
    MapFileRecord r;
    r.width = f.width;
    r.height = f.height;
    r.savedRegion = f.savedRegion;
    r.mode = f.mode;
    r.juliaRe = f.juliaRe;
    r.juliaIm = f.juliaIm;
    r.xMin = f.xMin;
    r.xMax = f.xMax;
    r.yMin = f.yMin;
    r.yMax = f.yMax;
    r.dx = f.dx;
    r.dy = f.dy;
    r.maxIter = f.maxIter;
    r.bailout = f.bailout;
    r.map = f.map;
    r.precisionStep = view.precisionStep;
    r.style = view.style;
    r.zRatio = view.zRatio;
    r.angleY = view.angleY;
    r.angleX = view.angleX;
    r.distance = view.distance;
    // The kind is stored in a single byte.
    r.kind = static_cast<std::uint8_t>(view.kind);
    return r;
}

std::vector<std::uint8_t> EncodeMapFile(const MapFileRecord& r)
{
    std::vector<std::uint8_t> bytes(kMapFileSize, 0);
    Writer w(bytes);
    w.Int32(kWidthAt, r.width);
    w.Int32(kHeightAt, r.height);
    // The loops over savedRegion take their bounds from the array itself.
    std::size_t at = kSavedRegionAt;
    for (const double v : r.savedRegion) {
        w.Double(at, v);
        at += sizeof v;
    }
    bytes[kModeAt] = r.mode;
    w.Double(kJuliaReAt, r.juliaRe);
    w.Double(kJuliaImAt, r.juliaIm);
    w.Double(kXMinAt, r.xMin);
    w.Double(kXMaxAt, r.xMax);
    w.Double(kYMinAt, r.yMin);
    w.Double(kYMaxAt, r.yMax);
    w.Double(kDxAt, r.dx);
    w.Double(kDyAt, r.dy);
    w.Int32(kMaxIterAt, r.maxIter);
    w.Int32(kBailoutAt, r.bailout);
    // The map is copied as raw bytes, exactly as the fractal holds it.
    std::memcpy(bytes.data() + kMapAt, r.map.data(), sizeof r.map);
    w.Int32(kPrecisionAt, r.precisionStep);
    w.Int32(kStyleAt, r.style);
    w.Double(kZRatioAt, r.zRatio);
    w.Int32(kAngleYAt, r.angleY);
    w.Int32(kAngleXAt, r.angleX);
    w.Double(kDistanceAt, r.distance);
    bytes[kKindAt] = r.kind;
    return bytes;
}

MapFileDecode DecodeMapFile(const std::vector<std::uint8_t>& bytes)
{
    static const std::string kPrefix = "Soubor není platná fraktálová grafika: ";
    // Too short files are refused; bytes past kMapFileSize are never looked at.
    if (bytes.size() < kMapFileSize) return {std::nullopt, kPrefix + "je příliš krátký."};
    const Reader rd(bytes);
    MapFileRecord r;
    r.width = rd.Int32(kWidthAt);
    r.height = rd.Int32(kHeightAt);
    std::size_t at = kSavedRegionAt;
    for (double& v : r.savedRegion) {
        v = rd.Double(at);
        at += sizeof v;
    }
    // The raw byte is kept, and Problem refuses any value above 1.
    r.mode = bytes[kModeAt];
    r.juliaRe = rd.Double(kJuliaReAt);
    r.juliaIm = rd.Double(kJuliaImAt);
    r.xMin = rd.Double(kXMinAt);
    r.xMax = rd.Double(kXMaxAt);
    r.yMin = rd.Double(kYMinAt);
    r.yMax = rd.Double(kYMaxAt);
    r.dx = rd.Double(kDxAt);
    r.dy = rd.Double(kDyAt);
    r.maxIter = rd.Int32(kMaxIterAt);
    r.bailout = rd.Int32(kBailoutAt);
    std::memcpy(r.map.data(), bytes.data() + kMapAt, sizeof r.map);
    r.precisionStep = rd.Int32(kPrecisionAt);
    r.style = rd.Int32(kStyleAt);
    r.zRatio = rd.Double(kZRatioAt);
    r.angleY = rd.Int32(kAngleYAt);
    r.angleX = rd.Int32(kAngleXAt);
    r.distance = rd.Double(kDistanceAt);
    r.kind = bytes[kKindAt];
    // Any problem discards the whole record and returns its text after the common prefix.
    if (const char* problem = Problem(r)) return {std::nullopt, kPrefix + problem + "."};
    // On success the error text is empty.
    return {r, {}};
}

}  // namespace orbelin
