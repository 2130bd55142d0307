#include "model/density_renderer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <thread>

#include "model/chunk_random.h"
#include "model/float_fault.h"
#include "model/probabilities.h"

namespace tramelo {

namespace {

using Bucket = TDensityBuffer::Bucket;

// The top bits of a bucket word's two 32-bit halves.
constexpr std::uint64_t kHalfTops = 0x8000000080000000ull;
// The second-highest bits of the halves: two halves below them add up to
// less than the top bit.
constexpr std::uint64_t kHalfSeconds = 0x4000000040000000ull;
// Buckets per granule of the map of where a worker's own buffer was hit:
// 4 KiB of buckets, so that the merge skips the parts no point reached.
constexpr unsigned kGranuleShift = 8;
// Workers sharing one buffer add their hits bin by bin: a bin is 2^kBinShift
// buckets in a row of the store (512 KiB, 64 rows of a tile). A hit's record
// holds its bucket within the bin and, above that, its map.
constexpr unsigned kBinShift = 15;
constexpr std::uint32_t kBinMask = (1u << kBinShift) - 1;
static_assert(kMaxSlots < (1 << (32 - kBinShift)), "a map's number must fit into a record");
// Records a worker holds back at most, all bins together (16 MiB), and the
// bounds of one bin's batch.
constexpr std::size_t kBatchedRecords = std::size_t{1} << 22;
constexpr std::size_t kLeastBatch = 256, kMostBatch = 16384;
// Points of the short walk that finds the attractor's bounds.
constexpr std::uint64_t kBoundsPoints = 1u << 16;
// Share of each side of the picture left free around the fitted attractor.
constexpr double kFitMargin = 0.05;
// The output window's picture and where its world origin lies.
constexpr double kOutputWidth = 2048, kOutputHeight = 1536, kOutputOriginX = 1024, kOutputOriginY = 768;

struct TWalkMap {
    double A11, A12, A21, A22, TX, TY;
    // What one hit adds to a bucket's two words.
    std::uint64_t CountRed, GreenBlue;
};

// Walker's alias method: one 64-bit random number picks a map in constant
// time whatever the number of maps. Integer thresholds keep the choice exact.
struct TMapChoice {
    std::vector<TWalkMap> Maps;
    std::vector<std::uint32_t> Threshold;
    std::vector<std::uint32_t> Alias;

    const TWalkMap& Pick(std::uint64_t u) const
    {
        const std::uint32_t column = std::uint32_t(((u >> 32) * Maps.size()) >> 32);
        const std::uint32_t k = std::uint32_t(u) < Threshold[column] ? column : Alias[column];
        return Maps[k];
    }
};

// World coordinates to bucket coordinates.
struct TBucketView {
    double ScaleX = 1, OffsetX = 0, ScaleY = 1, OffsetY = 0;
};

struct TWalkCounters {
    std::uint64_t Restarts = 0, Plotted = 0, Dropped = 0;
};

// Buckets a buffer stores: whole tiles, so a little more than the picture's.
std::uint64_t BucketCount(const TDensitySettings& s)
{
    constexpr int kw = TDensityBuffer::kTileWidthShift, kh = TDensityBuffer::kTileHeightShift;
    const std::uint64_t across = (std::uint64_t(s.Width) * s.Supersample + (1u << kw) - 1) >> kw;
    const std::uint64_t down = (std::uint64_t(s.Height) * s.Supersample + (1u << kh) - 1) >> kh;
    return across * down << (kw + kh);
}

std::size_t BinCount(const TDensitySettings& s) { return std::size_t(BucketCount(s) >> kBinShift); }

// Records of one bin's batch: as many as the bins leave room for.
std::size_t BatchRecords(std::size_t bins) { return std::clamp(kBatchedRecords / bins, kLeastBatch, kMostBatch); }

// The picture's share: two bands and a few megabytes of encoded file.
std::uint64_t PictureBytes(const TDensitySettings& s)
{
    const int channels = DensityChannels(s);
    const std::uint64_t rowBytes = DensityRowBytes(s.Width, channels, s.SixteenBit);
    const std::uint64_t bandRows =
        s.Width > 0 && s.Height > 0 ? std::uint64_t(DensityBandRows(s.Width, s.Height, channels, s.SixteenBit)) : 0;
    return 2 * bandRows * rowBytes + (std::uint64_t{2} << 20);
}

// The chances the output window's walk gives each slot: the running sum of
// slots 2..k first exceeding a uniform r picks slot k, the last slot taking
// whatever the others leave over.
TMapChoice BuildMapChoice(const TScene& scene, TDensityBackground background)
{
    TMapChoice choice;
    const int last = std::min<int>(scene.EntityCount, kMaxSlots);
    std::vector<double> chance;
    double before = 0;
    for (int k = 2; k <= last; ++k) {
        const TEntity& e = scene.Entities[k];
        const double upTo = k == last ? 1.0 : std::min(1.0, before + std::max(0.0, double(e.Probability)));
        const double p = upTo - before;
        before = upTo;
        if (p <= 0) continue;
        std::uint32_t red = e.Color & 0xFF, green = (e.Color >> 8) & 0xFF, blue = (e.Color >> 16) & 0xFF;
        // Black is every map's start colour; on a black background it would
        // hide the whole attractor, so it shows as white there.
        if (background == TDensityBackground::Black && e.Color == 0) red = green = blue = 255;
        choice.Maps.push_back({e.A11, e.A12, e.A21, e.A22, e.TX, e.TY, 1 | (std::uint64_t(red) << 32),
                               green | (std::uint64_t(blue) << 32)});
        chance.push_back(p);
    }
    const std::size_t n = choice.Maps.size();
    choice.Threshold.assign(n, 0xFFFFFFFFu);
    choice.Alias.resize(n);
    std::vector<double> scaled(n);
    std::vector<std::size_t> small, large;
    for (std::size_t i = 0; i < n; ++i) {
        choice.Alias[std::uint32_t(i)] = std::uint32_t(i);
        scaled[i] = chance[i] * double(n);
        (scaled[i] < 1.0 ? small : large).push_back(i);
    }
    while (!small.empty() && !large.empty()) {
        const std::size_t s = small.back(), l = large.back();
        small.pop_back();
        large.pop_back();
        choice.Threshold[s] = std::uint32_t(std::clamp(std::floor(scaled[s] * 4294967296.0), 0.0, 4294967295.0));
        choice.Alias[s] = std::uint32_t(l);
        scaled[l] = (scaled[l] + scaled[s]) - 1.0;
        (scaled[l] < 1.0 ? small : large).push_back(l);
    }
    return choice;
}

inline bool Escaped(double x, double y)
{
    return !(std::fabs(x) <= kDensityWalkLimit && std::fabs(y) <= kDensityWalkLimit);
}

// One walk of `points` positions after the run-in. `plot` receives each
// position (through the output transformation when it is on) with its map.
template <bool Transform, typename Plot>
void Walk(const TMapChoice& choice, const TDensitySettings& settings, TChunkRandom& random, std::uint64_t points,
          TWalkCounters& counters, Plot&& plot)
{
    double x = 0, y = 0;
    int runIn = kDensityRunIn;
    while (points > 0) {
        const TWalkMap& m = choice.Pick(random.Next());
        const double nx = m.A11 * x + m.A12 * y + m.TX;
        const double ny = m.A21 * x + m.A22 * y + m.TY;
        x = nx;
        y = ny;
        if (Escaped(x, y)) {
            // The escaped position takes its place in the count, so even a
            // walk that can never settle comes to an end.
            ++counters.Restarts;
            --points;
            x = y = 0;
            runIn = kDensityRunIn;
            continue;
        }
        if (runIn > 0) {
            --runIn;
            continue;
        }
        --points;
        if constexpr (Transform) {
            TTransformedPoint t{};
            try {
                t = Trans(settings.Transform, float(x), float(y));
            } catch (const FloatFault&) {
                ++counters.Dropped;
                continue;
            }
            plot(double(t.X), double(t.Y), m);
        } else {
            plot(x, y, m);
        }
    }
}

template <typename Plot>
void WalkWith(const TMapChoice& choice, const TDensitySettings& settings, TChunkRandom& random, std::uint64_t points,
              TWalkCounters& counters, Plot&& plot)
{
    if (settings.TransformEnabled)
        Walk<true>(choice, settings, random, points, counters, plot);
    else
        Walk<false>(choice, settings, random, points, counters, plot);
}

TBucketView FindView(const TMapChoice& choice, const TScene& scene, const TDensitySettings& settings)
{
    const double ss = settings.Supersample;
    TBucketView view;
    if (settings.OutputView) {
        // The output window's picture scaled to fit ours, centred.
        const double s = std::min(settings.Width / kOutputWidth, settings.Height / kOutputHeight);
        const double left = (settings.Width - kOutputWidth * s) / 2, top = (settings.Height - kOutputHeight * s) / 2;
        const double zoom = scene.OutputZoom;
        // Pixel px of the output window covers [px, px + 1) around round(world).
        view.ScaleX = zoom * s * ss;
        view.OffsetX = (left + (double(scene.OutputPanX) + kOutputOriginX + 0.5) * s) * ss;
        view.ScaleY = zoom * s * ss;
        view.OffsetY = (top + (double(scene.OutputPanY) + kOutputOriginY + 0.5) * s) * ss;
        return view;
    }
    // A short walk of its own stream finds the bounds.
    double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
    TChunkRandom random(settings.Seed, ~std::uint64_t{0});
    TWalkCounters ignored;
    WalkWith(choice, settings, random, kBoundsPoints, ignored, [&](double x, double y, const TWalkMap&) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    });
    if (!(minX <= maxX)) minX = maxX = minY = maxY = 0;
    const double usableW = settings.Width * (1 - 2 * kFitMargin), usableH = settings.Height * (1 - 2 * kFitMargin);
    const double spanX = maxX - minX, spanY = maxY - minY;
    double scale = std::min(spanX > 0 ? usableW / spanX : HUGE_VAL, spanY > 0 ? usableH / spanY : HUGE_VAL);
    if (scale == HUGE_VAL) scale = 1;  // a single point: any scale shows it
    const double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    view.ScaleX = view.ScaleY = scale * ss;
    view.OffsetX = (settings.Width / 2.0 - cx * scale) * ss;
    view.OffsetY = (settings.Height / 2.0 - cy * scale) * ss;
    return view;
}

std::string Megabytes(std::uint64_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%llu MB", static_cast<unsigned long long>((bytes + (1u << 20) - 1) >> 20));
    return text;
}

// Runs fn(first, last) over [0, count) split into `parts` contiguous ranges.
template <typename Fn>
void InParallel(int parts, std::uint64_t count, Fn&& fn)
{
    parts = int(std::max<std::uint64_t>(1, std::min<std::uint64_t>(std::uint64_t(parts), count)));
    std::vector<std::thread> threads;
    for (int p = 1; p < parts; ++p) threads.emplace_back([&, p] { fn(count * p / parts, count * (p + 1) / parts); });
    fn(0, count / parts);
    for (std::thread& t : threads) t.join();
}

}  // namespace

void TDensityBuffer::Unmap::operator()(Bucket* p) const { munmap(p, Bytes); }

bool TDensityBuffer::Allocate(int bucketWidth, int bucketHeight, bool largePages)
{
    BucketWidth = bucketWidth;
    BucketHeight = bucketHeight;
    TilesAcross = (bucketWidth + (1 << kTileWidthShift) - 1) >> kTileWidthShift;
    const int tilesDown = (bucketHeight + (1 << kTileHeightShift) - 1) >> kTileHeightShift;
    Spills.clear();
    TilesHit.clear();
    buckets_.reset();
    stored_ = 0;
    // The pages come zeroed straight from the system: no pass over the whole
    // buffer before the walk begins. The walk hits them at random, so each
    // small page would cost a miss of the address cache; large pages keep the
    // whole buffer within it.
    const std::uint64_t stored = std::uint64_t(TilesAcross) * std::uint64_t(tilesDown)
                                 << (kTileWidthShift + kTileHeightShift);
    const std::size_t bytes = std::size_t(stored) * sizeof(Bucket);
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return false;
    if (largePages) madvise(p, bytes, MADV_HUGEPAGE);
    buckets_ = std::unique_ptr<Bucket[], Unmap>(static_cast<Bucket*>(p), Unmap{bytes});
    stored_ = stored;
    return true;
}

void TDensityBuffer::AddSpills(std::uint64_t index, TDensityTotals& t) const
{
    auto it = std::lower_bound(Spills.begin(), Spills.end(), index,
                               [](const Spill& s, std::uint64_t i) { return s.Index < i; });
    for (; it != Spills.end() && it->Index == index; ++it) Add(t, it->Sums);
}

int DensityBandRows(int width, int height, int channels, bool sixteenBit)
{
    const std::size_t rowBytes = DensityRowBytes(width, channels, sixteenBit);
    return int(std::clamp<std::size_t>(kDensityBandBytes / std::max<std::size_t>(rowBytes, 1), 1,
                                       std::size_t(std::max(height, 1))));
}

int DensityThreads(const TDensitySettings& s)
{
    if (s.Threads > 0) return s.Threads;
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

std::uint64_t DensityMemoryLimit()
{
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return std::uint64_t{1} << 30;
    return std::uint64_t(pages) * std::uint64_t(pageSize) / 4;
}

std::uint64_t DensityMemoryNeeded(const TDensitySettings& settings, int workers, bool sharedBuffer)
{
    if (workers < 1) return PictureBytes(settings);
    const std::uint64_t buckets = BucketCount(settings), extra = std::uint64_t(workers - 1);
    if (!sharedBuffer) {
        // A buffer for each worker, and a map of where it hit for each but the first.
        return (extra + 1) * buckets * sizeof(Bucket) + extra * ((buckets >> kGranuleShift) + 1) +
               PictureBytes(settings);
    }
    // One buffer; with two or more workers, each one's batches and their fill counts.
    const std::uint64_t bins = BinCount(settings);
    const std::uint64_t batches = workers > 1 ? bins * (BatchRecords(bins) + 1) * sizeof(std::uint32_t) : 0;
    return buckets * sizeof(Bucket) + std::uint64_t(workers) * batches + PictureBytes(settings);
}

bool DensitySharesBuffer(const TDensitySettings& settings, int workers, std::uint64_t limit)
{
    return workers > 1 && DensityMemoryNeeded(settings, workers, false) > limit;
}

int DensityWorkerCount(const TDensitySettings& settings, std::uint64_t limit)
{
    const std::uint64_t chunks = (settings.Points + kDensityChunkPoints - 1) / kDensityChunkPoints;
    int workers =
        int(std::min<std::uint64_t>(std::uint64_t(DensityThreads(settings)), std::max<std::uint64_t>(1, chunks)));
    while (workers > 0 && DensityMemoryNeeded(settings, workers, DensitySharesBuffer(settings, workers, limit)) > limit)
        --workers;
    return workers;
}

std::string CheckDensitySettings(const TScene& scene, const TDensitySettings& s, std::uint64_t limit)
{
    if (s.Width < 1 || s.Height < 1 || s.Width > kDensityMaxSide || s.Height > kDensityMaxSide)
        return "Rozměry obrázku musí být od 1 do 16384 bodů!";
    if (s.Points < 1 || s.Points > kDensityMaxPoints) return "Počet bodů musí být od 1 do 1000000000000!";
    if (s.Supersample < 1 || s.Supersample > kDensityMaxSupersample) return "Převzorkování musí být od 1 do 4!";
    if (!(s.Brightness > 0) || !std::isfinite(s.Brightness)) return "Jas musí být kladné číslo!";
    if (!(s.Gamma > 0) || !std::isfinite(s.Gamma)) return "Gama musí být kladné číslo!";
    if (s.Threads < 0) return "Počet vláken nesmí být záporný!";
    if (scene.EntityCount < 2) return "Žádná transformace není zadána!";
    if (DensityWorkerCount(s, limit) == 0)
        return "Obrázek by potřeboval " + Megabytes(DensityMemoryNeeded(s, 1)) +
               " paměti, víc než čtvrtinu paměti počítače (" + Megabytes(limit) +
               ")! Zmenšete rozměry obrázku nebo převzorkování.";
    return {};
}

TDensityBuffer AccumulateDensity(const TScene& original, const TDensitySettings& settings, TDensityResult& result,
                                 TDensityProgress* progress, std::uint64_t limit)
{
    TDensityBuffer buffer;
    TScene scene = original;  // the caller's scene may go on changing meanwhile
    try {
        RecomputeProbabilities(scene);
        NormaliseProbabilities(scene);
    } catch (const FloatFault& fault) {
        result.Error = fault.what();
        return buffer;
    }
    const TMapChoice choice = BuildMapChoice(scene, settings.Background);
    const TBucketView view = FindView(choice, scene, settings);

    const int workers = std::max(1, DensityWorkerCount(settings, limit));
    const std::size_t n = std::size_t(workers);
    result.Workers = workers;
    const int bucketWidth = settings.Width * settings.Supersample,
              bucketHeight = settings.Height * settings.Supersample;
    // Large pages keep the buffer within the address cache while the points
    // are many. But the first hit of a page clears all of it: where there are
    // fewer points than small pages in the buffer, clearing a large page for
    // a handful of hits would cost the most (16384 x 16384, 100,000 points:
    // 1.9 to 3.2 s of walking against 0.4 to 0.5 s; from 2 million points on,
    // large pages win).
    const bool largePages = settings.Points >= (BucketCount(settings) >> 8);
    // Workers do not add to the same buckets hit by hit: two cores adding to
    // the same cache lines (an attractor's densest parts draw most of the
    // hits) pass the lines to and fro and end up slower than one. Worker 0
    // walks into the result. Where memory allows, every other worker walks
    // into a buffer of its own, marking the granules it hit, and those
    // granules are added into the result at the end. Where it does not, they
    // all share the result: each sorts its hits by bin and adds a bin's whole
    // batch at once, under the bin's lock.
    const bool shared = DensitySharesBuffer(settings, workers, limit);
    const std::size_t own = shared ? 0 : n - 1, batching = shared ? n : 0;
    std::vector<TDensityBuffer> ownBuffers(own);
    std::vector<std::vector<std::uint8_t>> hitGranules(own);
    const std::size_t bins = BinCount(settings), perBin = BatchRecords(bins);
    std::vector<std::unique_ptr<std::uint32_t[]>> batches(batching);
    std::vector<std::vector<std::uint32_t>> batchFill(batching);
    std::unique_ptr<std::atomic<bool>[]> binLocks;
    std::size_t bucketTotal = 0, granules = 0;
    try {
        if (!buffer.Allocate(bucketWidth, bucketHeight, largePages)) throw std::bad_alloc();
        bucketTotal = buffer.StoredBuckets();
        granules = (bucketTotal >> kGranuleShift) + 1;
        for (std::size_t w = 0; w < own; ++w) {
            if (!ownBuffers[w].Allocate(bucketWidth, bucketHeight, largePages)) throw std::bad_alloc();
            hitGranules[w].assign(granules, 0);
        }
        if (shared) binLocks = std::make_unique<std::atomic<bool>[]>(bins);
        for (std::size_t w = 0; w < batching; ++w) {
            // Left as they come: only the pages that batches reach are touched.
            batches[w].reset(new std::uint32_t[bins * perBin]);
            batchFill[w].assign(bins, 0);
        }
    } catch (const std::bad_alloc&) {
        result.Error = kDensityOutOfMemory;
        return TDensityBuffer{};
    }

    const std::uint64_t chunks = (settings.Points + kDensityChunkPoints - 1) / kDensityChunkPoints;
    std::atomic<std::uint64_t> nextChunk{0};
    std::vector<TWalkCounters> counters(n);
    // The tiles each worker's points reached: the tone mapping passes the others by.
    std::vector<std::vector<std::uint8_t>> tilesHit(n);
    try {
        for (std::vector<std::uint8_t>& tiles : tilesHit) tiles.assign(buffer.StoredTiles(), 0);
    } catch (const std::bad_alloc&) {
        result.Error = kDensityOutOfMemory;
        return TDensityBuffer{};
    }
    std::vector<std::vector<TDensityBuffer::Spill>> spills(n);
    const double width = bucketWidth, height = bucketHeight;
    std::atomic<bool> outOfMemory{false};
    auto stopped = [&] {
        return (progress && progress->Cancel.load(std::memory_order_relaxed)) ||
               outOfMemory.load(std::memory_order_relaxed);
    };

    auto work = [&](std::size_t w) {
        Bucket* const data = w == 0 || shared ? buffer.Data() : ownBuffers[w - 1].Data();
        std::uint8_t* const hit = w == 0 || shared ? nullptr : hitGranules[w - 1].data();
        TWalkCounters& mine = counters[w];
        std::vector<TDensityBuffer::Spill>& mySpills = spills[w];
        std::uint8_t* const myTiles = tilesHit[w].data();
        std::uint64_t plotted = 0;
        auto add = [&](std::uint64_t index, const TWalkMap& m) {
            Bucket& b = data[index];
            b.CountRed += m.CountRed;
            b.GreenBlue += m.GreenBlue;
            // A half that reaches its top bit is emptied into the spill list
            // long before it could overflow.
            if (((b.CountRed | b.GreenBlue) & kHalfTops) == 0) return;
            mySpills.push_back({index, b});
            b = Bucket{0, 0};
        };
        auto bucketOf = [&](double x, double y, std::uint64_t& index) {
            const double fx = x * view.ScaleX + view.OffsetX;
            const double fy = y * view.ScaleY + view.OffsetY;
            if (!(fx >= 0 && fx < width && fy >= 0 && fy < height)) return false;
            index = buffer.IndexOf(int(fx), int(fy));
            myTiles[index >> TDensityBuffer::kTileShift] = 1;
            ++plotted;
            return true;
        };
        auto walkChunks = [&](auto&& plot) {
            for (;;) {
                if (stopped()) break;
                const std::uint64_t chunk = nextChunk.fetch_add(1, std::memory_order_relaxed);
                if (chunk >= chunks) break;
                const std::uint64_t first = chunk * kDensityChunkPoints;
                const std::uint64_t points = std::min(kDensityChunkPoints, settings.Points - first);
                TChunkRandom random(settings.Seed, chunk);
                WalkWith(choice, settings, random, points, mine, plot);
                if (progress) progress->Done.fetch_add(points, std::memory_order_relaxed);
            }
        };

        if (!shared) {
            // The walk jumps all over a buffer far larger than the caches, so
            // each hit waits for memory. Hits queue here a few steps behind
            // the walk, their buckets prefetched meanwhile.
            constexpr unsigned kQueue = 16;
            struct Pending {
                std::uint64_t Index;
                const TWalkMap* Map;
            };
            Pending queue[kQueue];
            unsigned queued = 0, head = 0;
            walkChunks([&](double x, double y, const TWalkMap& m) {
                std::uint64_t index;
                if (!bucketOf(x, y, index)) return;
                __builtin_prefetch(data + index, 1);
                if (hit) hit[index >> kGranuleShift] = 1;
                Pending& slot = queue[head++ % kQueue];
                if (queued == kQueue)
                    add(slot.Index, *slot.Map);
                else
                    ++queued;
                slot = {index, &m};
            });
            for (unsigned i = kQueue - queued; i < kQueue; ++i) {
                const Pending& p = queue[(head + i) % kQueue];
                add(p.Index, *p.Map);
            }
        } else {
            std::uint32_t* const batch = batches[w].get();
            std::uint32_t* const fill = batchFill[w].data();
            // A bin's batch into its buckets, which the records name in
            // advance: each is prefetched a few records ahead.
            auto addBatch = [&](std::size_t bin) {
                struct TBinLock {
                    std::atomic<bool>& Held;
                    explicit TBinLock(std::atomic<bool>& held) : Held(held)
                    {
                        while (Held.exchange(true, std::memory_order_acquire)) std::this_thread::yield();
                    }
                    ~TBinLock() { Held.store(false, std::memory_order_release); }
                    TBinLock(const TBinLock&) = delete;
                    TBinLock& operator=(const TBinLock&) = delete;
                } lock(binLocks[bin]);  // let go even when the spill list runs out of memory
                const std::uint64_t first = std::uint64_t(bin) << kBinShift;
                const std::uint32_t* const records = batch + bin * perBin;
                const std::uint32_t count = fill[bin];
                constexpr std::uint32_t kAhead = 16;
                for (std::uint32_t i = 0; i < count; ++i) {
                    if (i + kAhead < count) __builtin_prefetch(data + first + (records[i + kAhead] & kBinMask), 1);
                    add(first + (records[i] & kBinMask), choice.Maps[records[i] >> kBinShift]);
                }
                fill[bin] = 0;
            };
            walkChunks([&](double x, double y, const TWalkMap& m) {
                std::uint64_t index;
                if (!bucketOf(x, y, index)) return;
                const std::size_t bin = std::size_t(index >> kBinShift);
                std::uint32_t& f = fill[bin];
                batch[bin * perBin + f] =
                    std::uint32_t(index & kBinMask) | (std::uint32_t(&m - choice.Maps.data()) << kBinShift);
                if (++f == perBin) addBatch(bin);
            });
            if (!stopped())
                for (std::size_t bin = 0; bin < bins; ++bin)
                    if (fill[bin] > 0) addBatch(bin);
        }
        mine.Plotted = plotted;
    };
    // The memory check counts on the machine's total; another program may
    // hold more of it than that leaves, and a thread must not die of it.
    auto guarded = [&](auto&& job) {
        try {
            job();
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t w = 1; w < n; ++w) threads.emplace_back([&, w] { guarded([&] { work(w); }); });
    guarded([&] { work(0); });
    for (std::thread& t : threads) t.join();
    batches.clear();

    // The workers' own buffers into the result, granule by granule, split
    // among as many threads.
    if (own > 0 && !stopped()) {
        std::vector<std::vector<TDensityBuffer::Spill>> mergeSpills(n);
        std::atomic<std::size_t> part{0};
        guarded([&] {
            InParallel(workers, granules, [&](std::uint64_t firstGranule, std::uint64_t lastGranule) {
                std::vector<TDensityBuffer::Spill>& partSpills = mergeSpills[part.fetch_add(1)];
                guarded([&] {
                    Bucket* const data = buffer.Data();
                    for (std::size_t w = 0; w < own; ++w) {
                        const Bucket* const from = ownBuffers[w].Data();
                        const std::uint8_t* const hit = hitGranules[w].data();
                        for (std::uint64_t g = firstGranule; g < lastGranule; ++g) {
                            if (!hit[g]) continue;
                            const std::size_t end = std::min<std::size_t>(bucketTotal, (g + 1) << kGranuleShift);
                            for (std::size_t i = g << kGranuleShift; i < end; ++i) {
                                const Bucket p = from[i];
                                if ((p.CountRed | p.GreenBlue) == 0) continue;
                                Bucket& b = data[i];
                                if (((b.CountRed | b.GreenBlue | p.CountRed | p.GreenBlue) & kHalfSeconds) != 0)
                                    partSpills.push_back({i, p});  // their sum might reach a top bit
                                else
                                    b = Bucket{b.CountRed + p.CountRed, b.GreenBlue + p.GreenBlue};
                            }
                        }
                    }
                });
            });
        });
        for (std::vector<TDensityBuffer::Spill>& list : mergeSpills)
            spills[0].insert(spills[0].end(), list.begin(), list.end());
    }
    ownBuffers.clear();
    if (outOfMemory) {
        result.Error = kDensityOutOfMemory;
        return TDensityBuffer{};
    }

    // Counts and colour sums are integers, so the result is the same whatever
    // the number of workers and the order in which their hits came in.
    buffer.TilesHit = std::move(tilesHit[0]);
    for (std::size_t w = 1; w < n; ++w)
        for (std::size_t t = 0; t < buffer.TilesHit.size(); ++t) buffer.TilesHit[t] |= tilesHit[w][t];
    for (std::size_t w = 0; w < n; ++w) {
        result.Restarts += counters[w].Restarts;
        result.Plotted += counters[w].Plotted;
        result.Dropped += counters[w].Dropped;
        buffer.Spills.insert(buffer.Spills.end(), spills[w].begin(), spills[w].end());
    }
    std::sort(buffer.Spills.begin(), buffer.Spills.end(),
              [](const TDensityBuffer::Spill& a, const TDensityBuffer::Spill& b) { return a.Index < b.Index; });
    if (progress && progress->Cancel.load()) result.Cancelled = true;
    return buffer;
}

TDensityToneMap::TDensityToneMap(const TDensityBuffer& buffer, const TDensitySettings& settings)
    : buffer_(buffer), settings_(settings)
{
    // The densest bucket sets the scale, so the picture keeps its look
    // whatever the number of points.
    // Tiles no point reached are passed by, their memory never read.
    const int threads = DensityThreads(settings);
    std::vector<std::uint64_t> partMax(std::size_t(threads), 0);
    std::atomic<int> part{0};
    InParallel(threads, buffer.StoredTiles(), [&](std::uint64_t firstTile, std::uint64_t lastTile) {
        std::uint64_t m = 0;
        for (std::uint64_t tile = firstTile; tile < lastTile; ++tile) {
            if (!buffer.TileMayHoldHits(tile)) continue;
            const std::uint64_t end = (tile + 1) << TDensityBuffer::kTileShift;
            for (std::uint64_t i = tile << TDensityBuffer::kTileShift; i < end; ++i)
                m = std::max(m, buffer.Totals(i).Count);
        }
        partMax[std::size_t(part.fetch_add(1))] = m;
    });
    maxCount_ = *std::max_element(partMax.begin(), partMax.end());
    logMax_ = std::log1p(double(maxCount_));
    table_.resize(4096);
    for (std::size_t c = 0; c < table_.size(); ++c) table_[c] = maxCount_ && c ? Coverage(c) : 0.0;
    // A row of nothing but background, to copy from.
    const std::size_t pixelBytes = DensityPixelBytes(Channels(), SixteenBit());
    std::uint8_t empty[8];
    StorePixel(0, 0, 0, 0, empty);
    background_.resize(RowBytes());
    for (std::size_t at = 0; at < background_.size(); at += pixelBytes)
        std::memcpy(&background_[at], empty, pixelBytes);
}

double TDensityToneMap::Coverage(std::uint64_t count) const
{
    const double v = std::min(1.0, settings_.Brightness * std::log1p(double(count)) / logMax_);
    return std::pow(v, 1.0 / settings_.Gamma);
}

// One pixel's bytes from its premultiplied sums over its buckets.
void TDensityToneMap::StorePixel(double alpha, double red, double green, double blue, std::uint8_t* out) const
{
    const int ss = settings_.Supersample;
    const double perPixel = double(ss) * ss;
    const double full = settings_.SixteenBit ? 65535.0 : 255.0;
    const double background = settings_.Background == TDensityBackground::White ? 1.0 : 0.0;
    const int channels = Channels();
    alpha /= perPixel;
    double channel[4] = {red / perPixel, green / perPixel, blue / perPixel, alpha};
    if (channels == 4) {
        for (int c = 0; c < 3; ++c) channel[c] = alpha > 0 ? channel[c] / alpha : 0;
    } else {
        for (int c = 0; c < 3; ++c) channel[c] += background * (1 - alpha);
    }
    for (int c = 0; c < channels; ++c) {
        // Rounded half to even, as nearbyint rounds in the default mode:
        // 0..65535 plus 2^52 leaves no bits below the units.
        const double v = (std::clamp(channel[c], 0.0, 1.0) * full + 0x1p52) - 0x1p52;
        if (settings_.SixteenBit) {
            const unsigned s = unsigned(v);
            *out++ = std::uint8_t(s >> 8);
            *out++ = std::uint8_t(s & 0xFF);
        } else {
            *out++ = std::uint8_t(v);
        }
    }
}

void TDensityToneMap::Row(int py, std::uint8_t* out) const
{
    const int ss = settings_.Supersample;
    const std::size_t pixelBytes = DensityPixelBytes(Channels(), SixteenBit());
    constexpr int kw = TDensityBuffer::kTileWidthShift, kh = TDensityBuffer::kTileHeightShift;
    // The columns of tiles that a point reached in this row's buckets.
    const std::uint64_t across = std::uint64_t(buffer_.TilesAcross);
    const std::uint64_t firstTileRow = std::uint64_t(py * ss) >> kh,
                        lastTileRow = std::uint64_t(py * ss + ss - 1) >> kh;
    constexpr std::size_t kMostTilesAcross = std::size_t(kDensityMaxSide * kDensityMaxSupersample) >> kw;
    std::array<std::uint8_t, kMostTilesAcross> reached{};
    for (std::uint64_t t = 0; t < across; ++t)
        reached[t] =
            buffer_.TileMayHoldHits(firstTileRow * across + t) || buffer_.TileMayHoldHits(lastTileRow * across + t);
    auto mayHoldHits = [&](int px) {
        return reached[std::size_t(px * ss) >> kw] || reached[std::size_t(px * ss + ss - 1) >> kw];
    };
    for (int px = 0; px < settings_.Width;) {
        if (!mayHoldHits(px)) {
            // Background up to the next pixel a point may have reached.
            int end = px + 1;
            while (end < settings_.Width && !mayHoldHits(end)) ++end;
            std::memcpy(out + std::size_t(px) * pixelBytes, background_.data() + std::size_t(px) * pixelBytes,
                        std::size_t(end - px) * pixelBytes);
            px = end;
            continue;
        }
        double alpha = 0, red = 0, green = 0, blue = 0;  // premultiplied
        bool hit = false;
        for (int sy = 0; sy < ss; ++sy) {
            for (int sx = 0; sx < ss; ++sx) {
                const TDensityTotals t = buffer_.Totals(px * ss + sx, py * ss + sy);
                if (t.Count == 0) continue;
                hit = true;
                const double a = t.Count < table_.size() ? table_[t.Count] : Coverage(t.Count);
                const double perHit = a / (255.0 * double(t.Count));
                alpha += a;
                red += double(t.Red) * perHit;
                green += double(t.Green) * perHit;
                blue += double(t.Blue) * perHit;
            }
        }
        std::uint8_t* const pixel = out + std::size_t(px) * pixelBytes;
        if (hit)
            StorePixel(alpha, red, green, blue, pixel);
        else
            std::memcpy(pixel, background_.data(), pixelBytes);
        ++px;
    }
}

void TDensityToneMap::Rows(int first, int last, std::uint8_t* out, int threads) const
{
    if (last <= first) return;
    InParallel(threads, std::uint64_t(last - first), [&](std::uint64_t from, std::uint64_t to) {
        for (std::uint64_t r = from; r < to; ++r) Row(first + int(r), out + r * RowBytes());
    });
}

TDensityImage ToneMapDensity(const TDensityBuffer& buffer, const TDensitySettings& settings)
{
    const TDensityToneMap tone(buffer, settings);
    TDensityImage image;
    image.Width = tone.Width();
    image.Height = tone.Height();
    image.Channels = tone.Channels();
    image.SixteenBit = tone.SixteenBit();
    // Every byte is written below, each row by the thread that works it out.
    image.Bytes.resize(tone.RowBytes() * std::size_t(image.Height));
    tone.Rows(0, image.Height, image.Bytes.data(), DensityThreads(settings));
    return image;
}

TDensityResult RenderDensity(const TScene& scene, const TDensitySettings& settings, TDensityProgress* progress)
{
    TDensityResult result;
    result.Error = CheckDensitySettings(scene, settings);
    if (!result.Error.empty()) return result;
    TDensityBuffer buffer = AccumulateDensity(scene, settings, result, progress);
    if (!result.Error.empty() || result.Cancelled) return result;
    try {
        result.Image = ToneMapDensity(buffer, settings);
    } catch (const std::bad_alloc&) {
        result.Error = kDensityOutOfMemory;
    }
    return result;
}

}  // namespace tramelo
