#pragma once
// The high-quality picture of the attractor: billions of points of the chaos
// game on every core into a density buffer of any size, each bucket counting
// its hits and summing the colours of the maps that produced them, then
// tone-mapped by logarithmic density. Independent of the output window's
// 10,001-point drawing, which stays as it is.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/output_transform.h"
#include "model/scene.h"

namespace tramelo {

constexpr int kDensityMaxSide = 16384;
constexpr int kDensityMaxSupersample = 4;
constexpr std::uint64_t kDensityMaxPoints = 1000000000000ull;  // 10^12
// Points of one chunk; each chunk is one walk with its own seed.
constexpr std::uint64_t kDensityChunkPoints = 1u << 20;
// Positions at the start of every walk that are not plotted.
constexpr int kDensityRunIn = 20;
// A walk whose point leaves this range (or stops being finite) is restarted.
constexpr double kDensityWalkLimit = 1e15;

// Rows are tone-mapped this many bytes at a time when a picture goes to its
// file, two bands at once: one encoded while the next is worked out.
constexpr std::size_t kDensityBandBytes = std::size_t{4} << 20;

inline constexpr const char* kDensityOutOfMemory = "Pro obrázek není dost volné paměti!";

enum class TDensityBackground { White, Black, Transparent };

struct TDensitySettings {
    int Width = 1920;
    int Height = 1440;
    std::uint64_t Points = 10000000;
    int Supersample = 2;  // buckets per pixel along each axis
    double Brightness = 1.0;
    double Gamma = 2.2;
    TDensityBackground Background = TDensityBackground::White;
    bool SixteenBit = false;
    std::uint64_t Seed = 1;
    int Threads = 0;  // 0: every core
    // Off: the attractor fitted into the picture with a margin. On: the output
    // window's zoom and shift, scaled from its 2048 x 1536 picture.
    bool OutputView = false;
    bool TransformEnabled = false;
    TOutputTransformParams Transform;
};

// The picture's layout: RGB, or RGBA on the transparent background; one byte
// a channel, or two in 16-bit output.
inline int DensityChannels(const TDensitySettings& s)
{
    return s.Background == TDensityBackground::Transparent ? 4 : 3;
}
inline std::size_t DensityPixelBytes(int channels, bool sixteenBit)
{
    return std::size_t(channels) * (sixteenBit ? 2 : 1);
}
inline std::size_t DensityRowBytes(int width, int channels, bool sixteenBit)
{
    return std::size_t(width) * DensityPixelBytes(channels, sixteenBit);
}

// Shared with the thread that waits for the render: points done so far and
// a request to stop early.
struct TDensityProgress {
    std::atomic<std::uint64_t> Done{0};
    std::atomic<bool> Cancel{false};
};

// An allocator whose resize leaves new elements uninitialised, for buffers
// that are written whole right after. A fresh page costs its first touch, the
// more so in a virtual machine; zeroing a large picture first would pay it
// on one thread only to overwrite every byte.
template <typename T>
struct TUninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = TUninitialisedAllocator<U>;
    };
    TUninitialisedAllocator() = default;
    template <typename U>
    TUninitialisedAllocator(const TUninitialisedAllocator<U>&) noexcept
    {
    }
    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// Pixels row by row from the top; channels RGB (or RGBA on the transparent
// background), one byte each or two bytes big-endian in 16-bit output.
struct TDensityImage {
    int Width = 0;
    int Height = 0;
    int Channels = 3;
    bool SixteenBit = false;
    std::vector<std::uint8_t, TUninitialisedAllocator<std::uint8_t>> Bytes;

    std::size_t RowBytes() const { return DensityRowBytes(Width, Channels, SixteenBit); }
    // One channel of one pixel scaled to 0..255 (the high byte in 16-bit output).
    int Sample(int x, int y, int channel) const
    {
        return Bytes[std::size_t(y) * RowBytes() + std::size_t(x) * DensityPixelBytes(Channels, SixteenBit) +
                     std::size_t(channel) * (SixteenBit ? 2 : 1)];
    }
};

// What the buckets hold, summed over every worker.
struct TDensityTotals {
    std::uint64_t Count = 0;
    std::uint64_t Red = 0, Green = 0, Blue = 0;
};

// The accumulated densities of every worker, added together.
//
// The buckets lie in tiles of 512 x 256, each one large page of 2 MiB, the
// tiles row by row and the buckets within a tile row by row. An attractor
// covers few of the tiles of its picture, and the pages of the others are
// never touched, so never cleared or held by the system.
class TDensityBuffer {
public:
    // Two words of two 32-bit halves each: the count in the low half of
    // the first and the red sum above it, green and blue in the second.
    struct Bucket {
        std::uint64_t CountRed, GreenBlue;
    };
    struct Spill {
        std::uint64_t Index;
        Bucket Sums;
    };
    static constexpr int kTileWidthShift = 9, kTileHeightShift = 8;
    static constexpr int kTileShift = kTileWidthShift + kTileHeightShift;  // buckets per tile, as a power of two

    int BucketWidth = 0;
    int BucketHeight = 0;
    int TilesAcross = 0;
    std::vector<Spill> Spills;  // buckets emptied before their sums could overflow, by index
    // Per tile, row by row, whether a point reached it; empty: unknown, any may hold hits.
    std::vector<std::uint8_t> TilesHit;

    // Zeroed buckets for the given size, in large pages or small ones; false
    // when the memory is not there. The pages come zeroed from the system and
    // are touched only when hit.
    bool Allocate(int bucketWidth, int bucketHeight, bool largePages = true);
    Bucket* Data() { return buckets_.get(); }
    const Bucket* Data() const { return buckets_.get(); }
    // Buckets stored, the tiles' parts beyond the picture's edges included.
    std::uint64_t StoredBuckets() const { return stored_; }
    std::uint64_t StoredTiles() const { return stored_ >> kTileShift; }
    // Whether the tile may hold hits: a tile no point reached holds none.
    bool TileMayHoldHits(std::uint64_t tile) const { return TilesHit.empty() || TilesHit[tile] != 0; }

    std::uint64_t IndexOf(int bx, int by) const
    {
        const std::uint64_t tile =
            std::uint64_t(by >> kTileHeightShift) * std::uint64_t(TilesAcross) + std::uint64_t(bx >> kTileWidthShift);
        return (tile << (kTileWidthShift + kTileHeightShift)) |
               (std::uint64_t(by & ((1 << kTileHeightShift) - 1)) << kTileWidthShift) |
               std::uint64_t(bx & ((1 << kTileWidthShift) - 1));
    }
    // By the stored index, 0..StoredBuckets() - 1.
    TDensityTotals Totals(std::uint64_t index) const
    {
        TDensityTotals t;
        if (buckets_) Add(t, buckets_[index]);
        if (!Spills.empty()) AddSpills(index, t);
        return t;
    }
    TDensityTotals Totals(int bx, int by) const { return Totals(IndexOf(bx, by)); }

private:
    static void Add(TDensityTotals& t, const Bucket& b)
    {
        t.Count += b.CountRed & 0xFFFFFFFF;
        t.Red += b.CountRed >> 32;
        t.Green += b.GreenBlue & 0xFFFFFFFF;
        t.Blue += b.GreenBlue >> 32;
    }
    void AddSpills(std::uint64_t index, TDensityTotals& t) const;

    struct Unmap {
        std::size_t Bytes;
        void operator()(Bucket* p) const;
    };
    std::unique_ptr<Bucket[], Unmap> buckets_{nullptr, Unmap{0}};
    std::uint64_t stored_ = 0;
};

struct TDensityResult {
    std::string Error;           // Czech text for the person; empty on success
    bool Cancelled = false;      // stopped on request; nothing else is valid
    int Workers = 0;             // threads that walked
    std::uint64_t Restarts = 0;  // walks that left the finite range
    std::uint64_t Plotted = 0;   // points that landed in the picture
    std::uint64_t Dropped = 0;   // points the output transformation could not map
    TDensityImage Image;
};

// The largest amount of memory a render may take: a quarter of the machine's.
std::uint64_t DensityMemoryLimit();
// Threads that will walk: the request (0 for every core), fewer when the
// memory they need would not fit into `limit`; 0 when not even one fits.
int DensityWorkerCount(const TDensitySettings& settings, std::uint64_t limit = DensityMemoryLimit());
// Whether that many workers share the one buffer, adding their hits in
// batches: only when a buffer for each would not fit into `limit`.
bool DensitySharesBuffer(const TDensitySettings& settings, int workers, std::uint64_t limit = DensityMemoryLimit());
// Bytes a render into a file takes with that many workers: a buffer for each
// and a map of where it hit for each but the first, or with `sharedBuffer`
// the one buffer and each worker's batches; and the two bands of the picture
// on their way into the file with what the encoder holds back.
std::uint64_t DensityMemoryNeeded(const TDensitySettings& settings, int workers, bool sharedBuffer = false);
// Empty when the settings and the scene can be rendered, else the Czech reason.
std::string CheckDensitySettings(const TScene& scene, const TDensitySettings& settings,
                                 std::uint64_t limit = DensityMemoryLimit());

// The walk into the buffers alone (probabilities recomputed and normalised on
// a copy of the scene), within the memory `limit`. Check the settings first.
TDensityBuffer AccumulateDensity(const TScene& scene, const TDensitySettings& settings, TDensityResult& result,
                                 TDensityProgress* progress = nullptr, std::uint64_t limit = DensityMemoryLimit());
// Logarithmic density with brightness and gamma over the background; each
// pixel averages its supersampled buckets. The scale comes from the densest
// bucket, found once; then any rows can be worked out, in any order, so a
// large picture can go to its file a band at a time and never be held whole.
class TDensityToneMap {
public:
    // Reads `buffer` as long as it lives: the buffer must outlive it.
    TDensityToneMap(const TDensityBuffer& buffer, const TDensitySettings& settings);

    int Width() const { return settings_.Width; }
    int Height() const { return settings_.Height; }
    int Channels() const { return DensityChannels(settings_); }
    bool SixteenBit() const { return settings_.SixteenBit; }
    std::size_t RowBytes() const { return DensityRowBytes(Width(), Channels(), SixteenBit()); }
    // Rows first..last - 1 into `out`, RowBytes() apart, on up to `threads` threads.
    void Rows(int first, int last, std::uint8_t* out, int threads) const;

private:
    void Row(int py, std::uint8_t* out) const;
    double Coverage(std::uint64_t count) const;
    void StorePixel(double alpha, double red, double green, double blue, std::uint8_t* out) const;

    const TDensityBuffer& buffer_;
    TDensitySettings settings_;
    std::uint64_t maxCount_ = 0;
    double logMax_ = 0;
    std::vector<double> table_;             // the coverage of the small counts most buckets hold
    std::vector<std::uint8_t> background_;  // a whole row of pixels none of whose buckets was hit
};

// Rows of one such band for a picture of that shape: at least one, at most all.
int DensityBandRows(int width, int height, int channels, bool sixteenBit);

// The whole picture at once, on the settings' threads.
TDensityImage ToneMapDensity(const TDensityBuffer& buffer, const TDensitySettings& settings);
// Threads the settings ask for: their number, or every core for 0.
int DensityThreads(const TDensitySettings& settings);

// Check, walk and tone-map: the whole render, the picture held in memory
// (previews; a file is written band by band, see png_file.h).
TDensityResult RenderDensity(const TScene& scene, const TDensitySettings& settings,
                             TDensityProgress* progress = nullptr);

}  // namespace tramelo
