/*
 * Encodes density pictures as PNG through libpng. TPngEncoder wraps a libpng write struct whose
 * error callback throws and whose output callback hands bytes to a sink. PngBytes collects those
 * bytes in memory. WriteToneMappedPngFile instead streams them to a file descriptor a megabyte at
 * a time, tone-mapping the next band of rows while the current one is encoded.
 * RenderDensityPngFile chains the settings check, the accumulation and that streaming write, and
 * DensityPngText builds the text chunks it stores.
 */
#include "files/png_file.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tramelo {

namespace {

// libpng requires its error callback not to return. Throwing lets callers catch a failure as an
// ordinary C++ exception.
[[noreturn]] void Fail(png_structp, png_const_charp message) { throw std::runtime_error(message); }
// Warnings are dropped; only errors stop the encoding.
void IgnoreWarning(png_structp, png_const_charp) {}

// One picture through libpng: the header and the text chunks, the rows, the
// end. The encoded bytes go to `sink` as they come; an exception from the
// sink or from libpng leaves cleanly, because no libpng frame holds
// resources of its own meanwhile.
class TPngEncoder {
public:
    using Sink = std::function<void(const png_byte* data, std::size_t size)>;

    TPngEncoder(int width, int height, int channels, bool sixteenBit, const TPngText& text, Sink sink)
        : sink_(std::move(sink))
    {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
        info_ = png_ ? png_create_info_struct(png_) : nullptr;
        // If either struct could not be created, the write struct is released and the failure is
        // reported as bad_alloc. The callers then handle it like any other lack of memory.
        if (!info_) {
            png_destroy_write_struct(&png_, nullptr);
            throw std::bad_alloc();
        }
        // `this` becomes libpng's io pointer, which Put reads back. Copying is deleted, so the
        // pointer stays tied to this object.
        png_set_write_fn(png_, this, Put, NoFlush);
        // Any channel count other than 4 is written as plain RGB.
        png_set_IHDR(png_, info_, png_uint_32(width), png_uint_32(height), sixteenBit ? 16 : 8,
                     channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Big pictures: a faster level costs little in size on these mostly flat areas.
        png_set_compression_level(png_, 3);
        // No row filter. A density picture is flat background and scattered
        // hits, which no filter predicts: trying all five on every row (the
        // library's default) took 2 to 5 times as long and the file came out
        // 8 to 40% larger on the fern, white, black and 16-bit transparent.
        png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        // The chunks only point into the caller's strings, which must stay alive at least until
        // png_set_text.
        std::vector<png_text> chunks(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            chunks[i] = png_text{};
            // iTXt carries UTF-8 (a scene's name may well be Czech).
            chunks[i].compression = PNG_ITXT_COMPRESSION_NONE;
            chunks[i].key = const_cast<char*>(text[i].first.c_str());
            chunks[i].text = const_cast<char*>(text[i].second.c_str());
            chunks[i].itxt_length = text[i].second.size();
            chunks[i].lang = nullptr;
            chunks[i].lang_key = nullptr;
        }
        // A destructor does not run when its constructor throws, so the structs are destroyed by
        // hand here before rethrowing.
        try {
            if (!chunks.empty()) png_set_text(png_, info_, chunks.data(), int(chunks.size()));
            png_write_info(png_, info_);
        } catch (...) {
            png_destroy_write_struct(&png_, &info_);
            throw;
        }
    }
    ~TPngEncoder() { png_destroy_write_struct(&png_, &info_); }
    TPngEncoder(const TPngEncoder&) = delete;
    TPngEncoder& operator=(const TPngEncoder&) = delete;

    // `rows` holds `count` rows, rowBytes apart, written top-down. Over all calls, exactly Height
    // rows must be written before End.
    void Rows(const std::uint8_t* rows, int count, std::size_t rowBytes)
    {
        for (int y = 0; y < count; ++y) png_write_row(png_, const_cast<png_bytep>(rows + std::size_t(y) * rowBytes));
    }
    // Writes the closing chunks, so it must follow the last row.
    void End() { png_write_end(png_, nullptr); }

private:
    // An exception thrown by the sink travels back out through libpng's write call.
    static void Put(png_structp png, png_bytep data, png_size_t length)
    {
        static_cast<TPngEncoder*>(png_get_io_ptr(png))->sink_(data, length);
    }
    static void NoFlush(png_structp) {}

    Sink sink_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// A write of the file that failed: its error number.
struct TFileWriteFailed {
    int Error;
};

// "%g" keeps six significant digits, e.g. 2.2 gives "2.2" and 1e-7 gives "1e-07".
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

const char* BackgroundName(TDensityBackground background)
{
    switch (background) {
    case TDensityBackground::Black: return "black";
    case TDensityBackground::Transparent: return "transparent";
    // White and any other value fall here.
    default: return "white";
    }
}

}  // namespace

std::string PngBytes(const TDensityImage& image, const TPngText& text, std::string* error)
{
    std::string out;
    try {
        // Room for the raw rows: the file is smaller, so it is never moved
        // while it grows, and the pages left over are never touched.
        out.reserve(image.Bytes.size() + image.Bytes.size() / 256 + 4096);
        TPngEncoder encoder(
            image.Width, image.Height, image.Channels, image.SixteenBit, text,
            [&](const png_byte* data, std::size_t size) { out.append(reinterpret_cast<const char*>(data), size); });
        encoder.Rows(image.Bytes.data(), image.Height, image.RowBytes());
        encoder.End();
    } catch (const std::bad_alloc&) {
        if (error) *error = "out of memory";
        return {};
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return {};
    }
    return out;
}

TWriteResult WritePngFile(const std::string& path, const TDensityImage& image, const TPngText& text)
{
    std::string problem;
    const std::string bytes = PngBytes(image, text, &problem);
    // An empty result is the failure sign, since a written PNG is never empty.
    if (bytes.empty()) return {false, "Soubor \"" + path + "\" nelze zapsat: " + problem};
    return WriteFileAtomically(path, bytes);
}

TWriteResult WriteToneMappedPngFile(const std::string& path, const TDensityToneMap& tone, const TPngText& text,
                                    int threads, const std::atomic<bool>* cancel)
{
    std::string problem;  // libpng's own words, when it refused
    // The lambda receives the temporary file's descriptor and returns an error number, 0 for
    // success.
    TWriteResult written = WriteFileAtomically(path, [&](int fd) {
        // Encoded bytes go out a megabyte at a time.
        constexpr std::size_t kPiece = std::size_t{1} << 20;
        // Encoded bytes collect in `pending`. A failed write throws TFileWriteFailed from inside
        // the sink, which unwinds through libpng to the catch below.
        std::string pending;
        auto flush = [&] {
            if (const int err = WriteAllBytes(fd, pending.data(), pending.size())) throw TFileWriteFailed{err};
            pending.clear();
        };
        try {
            // An extra quarter megabyte leaves room for the append that crosses the threshold, so
            // the buffer usually never regrows.
            pending.reserve(kPiece + (kPiece >> 2));
            TPngEncoder encoder(tone.Width(), tone.Height(), tone.Channels(), tone.SixteenBit(), text,
                                [&](const png_byte* data, std::size_t size) {
                                    pending.append(reinterpret_cast<const char*>(data), size);
                                    if (pending.size() >= kPiece) flush();
                                });
            // Two bands of rows: while this thread encodes one, the others
            // tone-map the next.
            const std::size_t rowBytes = tone.RowBytes();
            const int height = tone.Height();
            const int bandRows = DensityBandRows(tone.Width(), tone.Height(), tone.Channels(), tone.SixteenBit());
            // The two buffers alternate: bands[b] is encoded while bands[b ^ 1] is filled with the
            // next rows.
            std::vector<std::uint8_t, TUninitialisedAllocator<std::uint8_t>> bands[2];
            for (auto& band : bands) band.resize(std::size_t(bandRows) * rowBytes);
            // The first band is mapped before the loop, so every iteration finds its band ready.
            tone.Rows(0, std::min(bandRows, height), bands[0].data(), threads);
            // With a height of 1000 and 300 band rows, the bands start at 0, 300, 600 and 900, and
            // the last holds 100 rows.
            for (int first = 0, b = 0; first < height; first += bandRows, b ^= 1) {
                // Checked before each band. ECANCELED ends the write, leaving the old file in
                // place.
                if (cancel && cancel->load()) return ECANCELED;
                const int rows = std::min(bandRows, height - first), next = first + rows;
                // The jthread joins when it goes out of scope at the end of each iteration. So the
                // next band is complete before it is encoded, and no band is overwritten while
                // being read.
                std::jthread ahead;
                if (next < height) {
                    // The helper gets threads - 1 because this thread is busy encoding. With one
                    // thread the next band is mapped first, in turn.
                    if (threads > 1)
                        ahead = std::jthread([&, next, b] {
                            tone.Rows(next, std::min(next + bandRows, height), bands[b ^ 1].data(), threads - 1);
                        });
                    else
                        tone.Rows(next, std::min(next + bandRows, height), bands[b ^ 1].data(), 1);
                }
                encoder.Rows(bands[b].data(), rows, rowBytes);
            }
            encoder.End();
            // Writes whatever is left below a megabyte after the closing chunks.
            flush();
        } catch (const TFileWriteFailed& failed) {
            return failed.Error;
        } catch (const std::bad_alloc&) {
            return ENOMEM;
        } catch (const std::exception& e) {
            // Kept so the message can name libpng's reason instead of the bare EIO.
            problem = e.what();
            return EIO;
        }
        return 0;
    });
    // The generic result is replaced only when an exception with a message caused the failure.
    if (!written.ok && !problem.empty()) return {false, "Soubor \"" + path + "\" nelze zapsat: " + problem};
    return written;
}

TWriteResult RenderDensityPngFile(const TScene& scene, const TDensitySettings& settings, const std::string& path,
                                  const std::string& sceneName, TDensityResult& result, TDensityProgress* progress)
{
    result = TDensityResult{};
    result.Error = CheckDensitySettings(scene, settings);
    // The default result, with the reason left in result.Error.
    if (!result.Error.empty()) return {};
    const TDensityBuffer buffer = AccumulateDensity(scene, settings, result, progress);
    if (!result.Error.empty() || result.Cancelled) return {};
    try {
        const TDensityToneMap tone(buffer, settings);
        TWriteResult written = WriteToneMappedPngFile(path, tone, DensityPngText(sceneName, settings, result),
                                                      DensityThreads(settings), progress ? &progress->Cancel : nullptr);
        // A stop during the write is recorded as a cancelled render rather than reported as a
        // write error.
        if (progress && progress->Cancel.load()) {
            result.Cancelled = true;
            return {};
        }
        return written;
    } catch (const std::bad_alloc&) {
        result.Error = kDensityOutOfMemory;
        return {};
    }
}

TPngText DensityPngText(const std::string& sceneName, const TDensitySettings& s, const TDensityResult& result)
{
    // For example: "size=800x600 points=… brightness=1 gamma=2.2 background=white bits=8 seed=…
    // view=fit transform=off restarts=0".
    std::string description = "size=" + std::to_string(s.Width) + "x" + std::to_string(s.Height) +
                              " points=" + std::to_string(s.Points) + " supersample=" + std::to_string(s.Supersample) +
                              " brightness=" + Number(s.Brightness) + " gamma=" + Number(s.Gamma) +
                              " background=" + BackgroundName(s.Background) + " bits=" + (s.SixteenBit ? "16" : "8") +
                              " seed=" + std::to_string(s.Seed) + " view=" + (s.OutputView ? "output" : "fit") +
                              " transform=" + (s.TransformEnabled ? std::to_string(s.Transform.Type) : "off") +
                              " restarts=" + std::to_string(result.Restarts);
    return {{"Title", sceneName}, {"Software", "Tramelo"}, {"Description", description}};
}

}  // namespace tramelo
