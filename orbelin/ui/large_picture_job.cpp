/*
 * Runs the large picture on a worker thread and writes it to its PNG file. Start first joins any
 * earlier worker. The thread then opens the writer, hands it each computed row, and either
 * finishes the file or abandons it. Last, it stores finished_ with release order, so a caller that
 * sees Finished() as true also sees the final saved_.
 */
#include "ui/large_picture_job.h"

namespace orbelin {

LargePictureJob::LargePictureJob(const MapView& view, PictureSize size, std::string path)
    : picture_(view, size, view.iterationSetting, view.bailoutSetting), path_(std::move(path))
{
}

LargePictureJob::~LargePictureJob()
{
    // Stop comes before Wait, so the destructor ends a running picture early instead of waiting
    // for the whole file to be written.
    Stop();
    Wait();
}

void LargePictureJob::Start()
{
    // Joining any previous worker first keeps worker_ from being assigned while a thread is still
    // joinable.
    Wait();
    finished_ = false;
    saved_ = false;
    worker_ = std::thread([this] {
        const PictureSize size = picture_.Size();
        bool ok = picture_.Valid() && writer_.Open(path_, size.width, size.height) &&
                  picture_.Run([this](const std::uint32_t* row) { return writer_.WriteRow(row); });
        ok = ok && writer_.Finish();
        if (!ok) writer_.Abandon();  // stopped or failed: no half picture under the name
        saved_ = ok;
        finished_.store(true, std::memory_order_release);
    });
}

std::string LargePictureJob::Reason() const
{
    // An invalid picture never opened the writer, so the writer has no reason of its own to give.
    if (!picture_.Valid()) return "obrázek nelze spočítat";
    return writer_.Reason().empty() ? "obrázek nebyl dokončen" : writer_.Reason();
}

void LargePictureJob::Wait()
{
    if (worker_.joinable()) worker_.join();
}

}  // namespace orbelin
