#pragma once
// "Uložit 2D obrázek…" as work for the progress window: the picture computed
// on every processor and written to its PNG file row by row.
#include <atomic>
#include <string>
#include <thread>

#include "ui/background_job.h"
#include "view/large_picture.h"
#include "view/png_writer.h"

namespace orbelin {

class LargePictureJob final : public BackgroundJob {
public:
    LargePictureJob(const MapView& view, PictureSize size, std::string path);
    ~LargePictureJob() override;

    int Total() const override { return picture_.Total(); }
    void Start() override;
    int Done() const override { return picture_.Done(); }
    bool Finished() const override { return finished_.load(std::memory_order_acquire); }
    void Stop() override { picture_.Stop(); }
    void Wait() override;

    bool Saved() const { return saved_; }  // the whole file was written
    bool Stopped() const { return picture_.Stopped(); }
    // Why the file was not saved (Czech), when it was not and no stop ended the work.
    std::string Reason() const;

private:
    LargePicture picture_;
    PngWriter writer_;
    std::string path_;
    std::thread worker_;
    std::atomic<bool> finished_{false};
    bool saved_ = false;
};

}  // namespace orbelin
