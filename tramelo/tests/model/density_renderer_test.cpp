#include "model/density_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/probabilities.h"

namespace tramelo {
namespace {

struct Map {
    float a11, a12, a21, a22, tx, ty;
    Colour colour = 0;
};

// One vertex and the given maps in slots 2...; equal user probabilities, so
// each of n maps is chosen with 1/n whatever its class.
TScene SceneOf(const std::vector<Map>& maps)
{
    TScene scene;
    scene.AddVertex(0, 0);
    scene.EntityCount = 1 + static_cast<int>(maps.size());
    for (size_t i = 0; i < maps.size(); ++i) {
        TEntity& e = scene.Entities[i + 2];
        e = {maps[i].colour, maps[i].a11, maps[i].a12, maps[i].a21, maps[i].a22, maps[i].tx, maps[i].ty, 0, 1};
    }
    scene.Settings.ProbabilityMethod = pmUser;
    return scene;
}

// The square [0, 256] x [0, 256] as four half-size copies of itself.
TScene Square()
{
    return SceneOf({{0.5f, 0, 0, 0.5f, 0, 0},
                    {0.5f, 0, 0, 0.5f, 128, 0},
                    {0.5f, 0, 0, 0.5f, 0, 128},
                    {0.5f, 0, 0, 0.5f, 128, 128}});
}

// The right-angled Sierpinski triangle with legs along the axes from the origin.
TScene Sierpinski()
{
    return SceneOf({{0.5f, 0, 0, 0.5f, 0, 0}, {0.5f, 0, 0, 0.5f, 128, 0}, {0.5f, 0, 0, 0.5f, 0, 128}});
}

// The output window's own picture: world (x, y) lands in bucket (x + 1024, y + 768).
TDensitySettings OutputWindowView(std::uint64_t points)
{
    TDensitySettings s;
    s.Width = 2048;
    s.Height = 1536;
    s.Supersample = 1;
    s.Points = points;
    s.OutputView = true;
    return s;
}

TEST(DensityRenderer, ThePictureDoesNotDependOnTheNumberOfThreads)
{
    const TScene scene = SceneOf({{0.5f, 0.1f, -0.1f, 0.5f, 0, 0, 0x0000FF},
                                  {0.4f, 0, 0, 0.6f, 300, 0, 0x00FF00},
                                  {0.5f, -0.3f, 0.2f, 0.4f, 0, 300, 0xFF0000}});
    TDensitySettings s;
    s.Width = 160;
    s.Height = 120;
    s.Supersample = 2;
    s.Points = 3 * kDensityChunkPoints + 12345;  // several chunks and a short last one
    s.Threads = 1;
    const TDensityResult one = RenderDensity(scene, s);
    ASSERT_EQ(one.Error, "");
    ASSERT_EQ(one.Workers, 1);
    for (int threads : {2, 3}) {
        s.Threads = threads;
        const TDensityResult many = RenderDensity(scene, s);
        EXPECT_EQ(many.Workers, threads);
        EXPECT_EQ(many.Plotted, one.Plotted);
        EXPECT_TRUE(many.Image.Bytes == one.Image.Bytes) << threads << " threads";
        // Memory for the shared buffer only: the threads add their hits in
        // batches, many batches per bin at this size.
        const std::uint64_t sharedOnly = DensityMemoryNeeded(s, threads, true);
        ASSERT_TRUE(DensitySharesBuffer(s, threads, sharedOnly));
        TDensityResult sharing;
        const TDensityBuffer buffer = AccumulateDensity(scene, s, sharing, nullptr, sharedOnly);
        EXPECT_EQ(sharing.Workers, threads);
        EXPECT_EQ(sharing.Plotted, one.Plotted);
        EXPECT_TRUE(ToneMapDensity(buffer, s).Bytes == one.Image.Bytes) << threads << " threads sharing a buffer";
    }
    // Another seed is another picture.
    s.Seed = 2;
    EXPECT_FALSE(RenderDensity(scene, s).Image.Bytes == one.Image.Bytes);
}

TEST(DensityRenderer, FourHalfSizeCopiesFillTheSquareEvenly)
{
    const TScene scene = Square();
    const TDensitySettings s = OutputWindowView(4000000);
    TDensityResult result;
    const TDensityBuffer buffer = AccumulateDensity(scene, s, result);
    EXPECT_EQ(result.Plotted, s.Points);
    EXPECT_EQ(result.Restarts, 0u);
    // Blocks of 16 x 16 buckets well inside the square each hold the same share.
    std::vector<double> blocks;
    for (int by = 1; by < 15; ++by)
        for (int bx = 1; bx < 15; ++bx) {
            std::uint64_t sum = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) sum += buffer.Totals(1024 + bx * 16 + x, 768 + by * 16 + y).Count;
            blocks.push_back(double(sum));
        }
    const double expected = double(s.Points) * 256 / (256.0 * 256.0);
    for (double b : blocks) EXPECT_NEAR(b / expected, 1.0, 0.04);
    // Nothing outside the square.
    EXPECT_EQ(buffer.Totals(1024 - 2, 768 + 100).Count, 0u);
    EXPECT_EQ(buffer.Totals(1024 + 100, 768 + 258).Count, 0u);
}

TEST(DensityRenderer, SierpinskisMiddleTriangleStaysEmpty)
{
    const TScene scene = Sierpinski();
    const TDensityBuffer buffer = [&] {
        TDensityResult result;
        return AccumulateDensity(scene, OutputWindowView(2000000), result);
    }();
    std::uint64_t middle = 0, corners = 0;
    int cornerBuckets = 0;
    for (int y = 2; y < 126; ++y)
        for (int x = 2; x < 126; ++x) {
            const std::uint64_t n = buffer.Totals(1024 + x, 768 + y).Count;
            if (x + y > 130) middle += n;  // inside x < 128, y < 128, x + y > 128, off its edges
            if (x + y < 60 && n > 0) ++cornerBuckets;
            corners += x + y < 60 ? n : 0;
        }
    EXPECT_EQ(middle, 0u);
    EXPECT_GT(corners, 0u);
    EXPECT_GT(cornerBuckets, 300);
    // The upper right half of the square is empty too.
    EXPECT_EQ(buffer.Totals(1024 + 200, 768 + 200).Count, 0u);
}

TEST(DensityRenderer, TheOutputWindowsViewIsScaledAndTheTransformationApplied)
{
    // One map: every walk settles on its fixed point (20, 20) at once.
    TScene scene = SceneOf({{0.5f, 0, 0, 0.5f, 10, 10}});
    scene.OutputZoom = 2;
    scene.OutputPanX = 10;
    scene.OutputPanY = -20;
    TDensitySettings s;
    s.Width = 1024;  // half the output window's picture
    s.Height = 768;
    s.Supersample = 1;
    s.Points = 100000;
    s.OutputView = true;
    TOutputTransformControls controls;
    controls.TypTransformaci = 12;  // z -> z^2
    controls.PovolitTransformace = 0;
    controls.TrackBar3 = 40;  // K1 = 1
    s.Transform = ParamsFromControls(controls);
    for (bool transform : {false, true}) {
        s.TransformEnabled = transform;
        const TTransformedPoint p = transform ? Trans(s.Transform, 20, 20) : TTransformedPoint{20, 20};
        const int bx = int(std::floor((p.X * 2.0 + 10 + 1024.5) * 0.5));
        const int by = int(std::floor((p.Y * 2.0 - 20 + 768.5) * 0.5));
        ASSERT_TRUE(bx >= 0 && bx < 1024 && by >= 0 && by < 768) << bx << "," << by;
        TDensityResult result;
        const TDensityBuffer buffer = AccumulateDensity(scene, s, result);
        EXPECT_EQ(buffer.Totals(bx, by).Count, s.Points) << (transform ? "transformed" : "plain");
    }
}

TEST(DensityRenderer, TheFittedViewFillsThePictureUpToItsMargin)
{
    const TScene scene = Sierpinski();
    TDensitySettings s;
    s.Width = 300;
    s.Height = 200;
    s.Points = 500000;
    const TDensityResult result = RenderDensity(scene, s);
    ASSERT_EQ(result.Error, "");
    int left = s.Width, right = -1, top = s.Height, bottom = -1;
    for (int y = 0; y < s.Height; ++y)
        for (int x = 0; x < s.Width; ++x)
            if (result.Image.Sample(x, y, 0) < 250) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // A square attractor: the height limits it, 5 % kept free above and below, centred.
    EXPECT_NEAR(top, 10, 2);
    EXPECT_NEAR(bottom, 189, 2);
    EXPECT_NEAR(left, 60, 2);
    EXPECT_NEAR(right, 239, 2);
    // Its empty lower right half stays white.
    EXPECT_EQ(result.Image.Sample(220, 170, 0), 255);
}

TEST(DensityRenderer, EachPartKeepsTheColourOfItsMap)
{
    // Two maps with disjoint images: red on the left, blue on the right.
    const TScene scene = SceneOf({{0.4f, 0, 0, 0.4f, 0, 0, 0x0000FF}, {0.4f, 0, 0, 0.4f, 600, 0, 0xFF0000}});
    TDensitySettings s;
    s.Width = 200;
    s.Height = 100;
    s.Points = 200000;
    s.Background = TDensityBackground::Black;
    const TDensityResult result = RenderDensity(scene, s);
    ASSERT_EQ(result.Error, "");
    int redPixels = 0, bluePixels = 0;
    for (int y = 0; y < s.Height; ++y)
        for (int x = 0; x < s.Width; ++x) {
            const int r = result.Image.Sample(x, y, 0), g = result.Image.Sample(x, y, 1),
                      b = result.Image.Sample(x, y, 2);
            EXPECT_EQ(g, 0);
            if (x < 100) {
                EXPECT_EQ(b, 0) << x << "," << y;
            } else {
                EXPECT_EQ(r, 0) << x << "," << y;
            }
            redPixels += r > 0;
            bluePixels += b > 0;
        }
    EXPECT_GT(redPixels, 0);
    EXPECT_GT(bluePixels, 0);
}

TEST(DensityRenderer, BackgroundsAndSampleDepths)
{
    const TScene scene = Sierpinski();
    TDensitySettings s;
    s.Width = 40;
    s.Height = 30;
    s.Points = 100000;
    struct Case {
        TDensityBackground background;
        bool sixteen;
        int channels;
        std::vector<int> emptyPixel;  // the upper right corner, never hit
    };
    const Case cases[] = {
        {TDensityBackground::White, false, 3, {255, 255, 255}},
        {TDensityBackground::Black, false, 3, {0, 0, 0}},
        {TDensityBackground::Transparent, false, 4, {0, 0, 0, 0}},
        {TDensityBackground::White, true, 3, {255, 255, 255}},
        {TDensityBackground::Transparent, true, 4, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        s.Background = c.background;
        s.SixteenBit = c.sixteen;
        const TDensityResult result = RenderDensity(scene, s);
        ASSERT_EQ(result.Error, "");
        const TDensityImage& image = result.Image;
        EXPECT_EQ(image.Channels, c.channels);
        EXPECT_EQ(image.Bytes.size(), std::size_t(40 * 30 * c.channels * (c.sixteen ? 2 : 1)));
        for (int ch = 0; ch < c.channels; ++ch) EXPECT_EQ(image.Sample(38, 1, ch), c.emptyPixel[std::size_t(ch)]);
        // The densest spot of the attractor is fully covered: opaque, and
        // black maps show black on white, white on black.
        int darkest = 255, brightest = 0, mostOpaque = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                darkest = std::min(darkest, image.Sample(x, y, 0));
                brightest = std::max(brightest, image.Sample(x, y, 0));
                if (c.channels == 4) mostOpaque = std::max(mostOpaque, image.Sample(x, y, 3));
            }
        if (c.background == TDensityBackground::White) {
            EXPECT_LT(darkest, 60);
        } else if (c.background == TDensityBackground::Black) {
            EXPECT_GT(brightest, 200);
        } else {
            EXPECT_GT(mostOpaque, 200);
        }
    }
}

TEST(DensityRenderer, ABucketHitMoreThanItsCountersHoldKeepsExactSums)
{
    // One map: every point after the run-in lands on its fixed point.
    const TScene scene = SceneOf({{0.5f, 0, 0, 0.5f, 10, 10, 0xFFFFFF}});
    TDensitySettings s;
    s.Width = 8;
    s.Height = 8;
    s.Supersample = 1;
    s.Points = (std::uint64_t{1} << 24) * 2 + 1000;  // twice past 2^24 hits in one bucket
    s.OutputView = true;
    // One thread adds into the result; more into buffers of their own,
    // merged, or into the result in batches when memory is short.
    for (auto [threads, shared] : {std::pair{1, false}, {2, false}, {3, false}, {2, true}, {3, true}}) {
        s.Threads = threads;
        TDensityResult result;
        const TDensityBuffer buffer = AccumulateDensity(
            scene, s, result, nullptr, shared ? DensityMemoryNeeded(s, threads, true) : DensityMemoryLimit());
        ASSERT_EQ(result.Workers, threads);
        std::uint64_t count = 0, red = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const TDensityTotals t = buffer.Totals(x, y);
                count += t.Count;
                red += t.Red;
                if (t.Count) {
                    EXPECT_EQ(t.Red, t.Count * 255);
                    EXPECT_EQ(t.Blue, t.Count * 255);
                }
            }
        EXPECT_EQ(result.Plotted, s.Points) << threads << " threads, shared " << shared;
        EXPECT_EQ(count, s.Points) << threads << " threads, shared " << shared;
        EXPECT_EQ(red, s.Points * 255) << threads << " threads, shared " << shared;
    }
}

TEST(DensityRenderer, WalksThatLeaveTheFiniteRangeAreRestartedAndCounted)
{
    // A contraction and an extraction chosen alike: walks keep escaping.
    const TScene mixed = SceneOf({{0.5f, 0, 0, 0.5f, 0, 0}, {3, 0, 0, 3, 50, 50}});
    TDensitySettings s;
    s.Width = 64;
    s.Height = 64;
    s.Points = 200000;
    TDensityResult result = RenderDensity(mixed, s);
    ASSERT_EQ(result.Error, "");
    EXPECT_GT(result.Restarts, 0u);
    EXPECT_GT(result.Plotted, 0u);

    // Nothing but an extraction: every walk escapes after some 50 steps, and
    // the render still comes to its end.
    const TScene escaping = SceneOf({{2, 0, 0, 2, 1, 1}});
    result = RenderDensity(escaping, s);
    ASSERT_EQ(result.Error, "");
    EXPECT_GT(result.Restarts, s.Points / 60);
}

TEST(DensityRenderer, RefusesWhatItCannotRender)
{
    const TScene square = Square();
    TScene noEntities;
    noEntities.AddVertex(0, 0);
    noEntities.EntityCount = 1;
    const std::string size = "Rozměry obrázku musí být od 1 do 16384 bodů!";
    struct Case {
        const char* what;
        void (*change)(TDensitySettings&);
        const TScene* scene;
        std::string message;
    };
    const Case cases[] = {
        {"fine", [](TDensitySettings&) {}, &square, ""},
        {"zero points", [](TDensitySettings& s) { s.Points = 0; }, &square,
         "Počet bodů musí být od 1 do 1000000000000!"},
        {"zero width", [](TDensitySettings& s) { s.Width = 0; }, &square, size},
        {"zero height", [](TDensitySettings& s) { s.Height = 0; }, &square, size},
        {"too wide", [](TDensitySettings& s) { s.Width = 16385; }, &square, size},
        {"supersample 0", [](TDensitySettings& s) { s.Supersample = 0; }, &square, "Převzorkování musí být od 1 do 4!"},
        {"supersample 5", [](TDensitySettings& s) { s.Supersample = 5; }, &square, "Převzorkování musí být od 1 do 4!"},
        {"gamma 0", [](TDensitySettings& s) { s.Gamma = 0; }, &square, "Gama musí být kladné číslo!"},
        {"dark", [](TDensitySettings& s) { s.Brightness = -1; }, &square, "Jas musí být kladné číslo!"},
        {"no entities", [](TDensitySettings&) {}, &noEntities, "Žádná transformace není zadána!"},
        {"too much memory",
         [](TDensitySettings& s) {
             s.Width = s.Height = 16384;
             s.Supersample = 4;
         },
         &square,
         "Obrázek by potřeboval 65546 MB paměti, víc než čtvrtinu paměti počítače (6144 MB)! Zmenšete rozměry "
         "obrázku nebo převzorkování."},
    };
    for (const Case& c : cases) {
        TDensitySettings s;
        c.change(s);
        EXPECT_EQ(CheckDensitySettings(*c.scene, s, std::uint64_t{6144} << 20), c.message) << c.what;
    }
    // The whole render refuses the same way, without touching memory.
    TDensitySettings huge;
    huge.Width = huge.Height = 16384;
    huge.Supersample = 4;
    EXPECT_NE(RenderDensity(square, huge).Error, "");
}

TEST(DensityRenderer, ThreadsShareOneBufferOrAreFewerWhenMemoryIsShort)
{
    TDensitySettings s;
    s.Width = 1000;
    s.Height = 1000;
    s.Supersample = 1;
    s.Points = 100 * kDensityChunkPoints;
    s.Threads = 4;
    const std::uint64_t oneBuffer = DensityMemoryNeeded(s, 1) - DensityMemoryNeeded(s, 0);
    EXPECT_EQ(oneBuffer, 2u * 4u * 512u * 256u * 16u);  // whole tiles of 512 x 256 buckets, 16 bytes each
    // Every further thread takes a buffer of its own and a map of where it hit.
    const std::uint64_t fourThreads = DensityMemoryNeeded(s, 4) - DensityMemoryNeeded(s, 0);
    EXPECT_GT(fourThreads, 4 * oneBuffer);
    EXPECT_LT(fourThreads, 4 * oneBuffer + oneBuffer / 16);
    // Sharing the one buffer, each thread holds back batches of its hits only.
    const std::uint64_t batches = DensityMemoryNeeded(s, 2, true) - DensityMemoryNeeded(s, 1, true);
    EXPECT_GT(batches, 0u);
    EXPECT_LT(batches, oneBuffer / 2);
    EXPECT_EQ(DensityMemoryNeeded(s, 4, true), DensityMemoryNeeded(s, 2, true) + batches);

    // Threads of their own buffers while they fit, the shared buffer when not.
    const std::uint64_t ownFit = DensityMemoryNeeded(s, 4);
    EXPECT_EQ(DensityWorkerCount(s, ownFit), 4);
    EXPECT_FALSE(DensitySharesBuffer(s, 4, ownFit));
    const std::uint64_t sharedFit = DensityMemoryNeeded(s, 4, true);
    EXPECT_EQ(DensityWorkerCount(s, sharedFit), 4);
    EXPECT_TRUE(DensitySharesBuffer(s, 4, sharedFit));
    EXPECT_EQ(DensityWorkerCount(s, DensityMemoryNeeded(s, 3, true) - 1), 2);
    EXPECT_EQ(DensityWorkerCount(s, DensityMemoryNeeded(s, 2, true) - 1), 1);
    EXPECT_EQ(DensityWorkerCount(s, DensityMemoryNeeded(s, 1) - 1), 0);
    EXPECT_FALSE(DensitySharesBuffer(s, 1, 0));  // a single thread always walks into the result
    // Never more threads than chunks.
    s.Points = 10;
    EXPECT_EQ(DensityWorkerCount(s, DensityMemoryNeeded(s, 4)), 1);
}

TEST(DensityRenderer, EveryBucketOfThePictureHasAStoredPlaceOfItsOwn)
{
    // Tiles of 512 x 256: a size that ends inside a tile both ways.
    TDensityBuffer buffer;
    ASSERT_TRUE(buffer.Allocate(1100, 300));
    EXPECT_EQ(buffer.StoredBuckets(), 3u * 2u * 512u * 256u);
    std::vector<bool> taken(buffer.StoredBuckets(), false);
    for (int by = 0; by < 300; ++by)
        for (int bx = 0; bx < 1100; ++bx) {
            const std::uint64_t i = buffer.IndexOf(bx, by);
            ASSERT_LT(i, buffer.StoredBuckets()) << bx << "," << by;
            ASSERT_FALSE(taken[i]) << bx << "," << by;
            taken[i] = true;
        }
    // Neighbours along a row of a tile lie next to each other.
    EXPECT_EQ(buffer.IndexOf(1, 0), buffer.IndexOf(0, 0) + 1);
    EXPECT_EQ(buffer.IndexOf(0, 1), buffer.IndexOf(0, 0) + 512);
}

TEST(DensityRenderer, TilesNoPointReachedArePassedByWithoutChangingThePicture)
{
    // Sierpinski's triangle in the output window's view covers the lower left
    // of a picture of 8 x 12 tiles, several of them in part; its upper right
    // stays empty. Pixels of 3 x 3 buckets straddle the tiles' edges.
    TDensitySettings s = OutputWindowView(300000);
    s.Width = 1300;
    s.Height = 1000;
    s.Supersample = 3;
    s.Background = TDensityBackground::Black;
    for (int threads : {1, 2}) {
        s.Threads = threads;
        for (bool shared : {false, true}) {
            if (threads == 1 && shared) continue;
            TDensityResult result;
            TDensityBuffer buffer =
                AccumulateDensity(Sierpinski(), s, result, nullptr,
                                  shared ? DensityMemoryNeeded(s, threads, true) : DensityMemoryLimit());
            ASSERT_EQ(buffer.TilesHit.size(), buffer.StoredTiles());
            const auto reached = std::count(buffer.TilesHit.begin(), buffer.TilesHit.end(), 1);
            EXPECT_GT(reached, 0);
            EXPECT_LT(reached, std::ptrdiff_t(buffer.StoredTiles()));
            const TDensityImage skipping = ToneMapDensity(buffer, s);
            const std::vector<std::uint8_t> tiles = std::move(buffer.TilesHit);
            buffer.TilesHit.clear();  // every tile read
            for (std::uint64_t i = 0; i < buffer.StoredBuckets(); ++i)
                if (buffer.Totals(i).Count != 0) {
                    ASSERT_EQ(tiles[i >> TDensityBuffer::kTileShift], 1) << i;
                }
            EXPECT_TRUE(ToneMapDensity(buffer, s).Bytes == skipping.Bytes) << threads << (shared ? " shared" : "");
        }
    }
}

TEST(DensityRenderer, StopsWhenAsked)
{
    TDensitySettings s;
    s.Width = 64;
    s.Height = 64;
    s.Points = 50 * kDensityChunkPoints;
    TDensityProgress progress;
    progress.Cancel = true;
    const TDensityResult result = RenderDensity(Square(), s, &progress);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_LT(progress.Done.load(), s.Points);
}

}  // namespace
}  // namespace tramelo
