/*
 * Dialog that renders a density picture of the scene into a PNG file on a background thread. Its
 * widgets are read into TDensitySettings by ReadSettings; each change refreshes the memory
 * estimate at once and, after 200 ms without further changes, a small preview rendered on the GUI
 * thread. StartRender copies the scene and settings and starts one worker thread; a 100 ms poll
 * timer reads the atomic progress and reports the remaining time until done_ turns true, and then
 * Finished joins the thread and reports. Cancelling, closing and destruction all set
 * progress_.Cancel and wait for the worker before going on.
 */
#include "ui/density_render_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <charconv>
#include <filesystem>

#include "files/png_file.h"
#include "ui/main_window.h"
#include "ui/output_transformation_dialog.h"

namespace tramelo {

namespace {

// The preview box size; the preview keeps the shape of the requested size inside it.
constexpr int kPreviewWidth = 320, kPreviewHeight = 240;
// Fixed point count for every preview, whatever the render's own count.
constexpr std::uint64_t kPreviewPoints = 300000;

// Rounds up to whole mebibytes: 1 byte gives "1 MB", 1048577 bytes give "2 MB", 0 gives "0 MB".
QString Megabytes(std::uint64_t bytes) { return QString::number((bytes + (1u << 20) - 1) >> 20) + " MB"; }

QString Duration(double seconds)
{
    const long long s = std::llround(seconds);
    if (s < 60) return QStringLiteral("%1 s").arg(s);
    // Seconds are padded to two digits: 125.4 rounds to 125 and gives "2 min 05 s".
    return QStringLiteral("%1 min %2 s").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// A render picture as the screen shows it: 8 bits, alpha kept.
QImage ToQImage(const TDensityImage& image)
{
    // The format is picked by the channel count, and the loop copies Channels bytes per pixel;
    // each row starts at scanLine, so QImage's row padding is skipped.
    QImage out(image.Width, image.Height, image.Channels == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    for (int y = 0; y < image.Height; ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < image.Width; ++x)
            for (int c = 0; c < image.Channels; ++c) *line++ = uchar(image.Sample(x, y, c));
    }
    return out;
}

// Beside the document, named after it.
std::string DefaultFileName(const TScene& scene)
{
    std::filesystem::path document(scene.DocumentFileName);
    // No document name gives "ifs.png" in the current folder; otherwise the document's extension
    // is replaced, so "a/fern.ifs" becomes "a/fern.png".
    return document.empty() ? std::string("ifs.png") : document.replace_extension(".png").string();
}

}  // namespace

DensityRenderDialog::DensityRenderDialog(TScene& scene, TPrompts& prompts,
                                         std::function<TOutputTransformControls()> transform, QWidget* parent)
    : QDialog(parent), scene_(scene), prompts_(prompts), transform_(std::move(transform))
{
    setObjectName(QStringLiteral("DensityRenderDialog"));
    setWindowTitle(QStringLiteral("Vykreslení ve vysoké kvalitě"));
    const TDensitySettings defaults;

    WidthBox = new QSpinBox(this);
    HeightBox = new QSpinBox(this);
    for (QSpinBox* box : {WidthBox, HeightBox}) {
        box->setRange(1, kDensityMaxSide);
        box->setSuffix(QStringLiteral(" bodů"));
    }
    WidthBox->setValue(defaults.Width);
    HeightBox->setValue(defaults.Height);
    // A line edit holds the count because a QSpinBox's int range cannot reach the 10^12 the
    // tooltip allows; ReadSettings parses it.
    PointsEdit = new QLineEdit(QString::number(defaults.Points), this);
    PointsEdit->setToolTip(QStringLiteral("Počet bodů náhodné iterace, 1 až 1000000000000"));
    SupersampleBox = new QSpinBox(this);
    SupersampleBox->setRange(1, kDensityMaxSupersample);
    SupersampleBox->setValue(defaults.Supersample);
    SupersampleBox->setToolTip(QStringLiteral("Počet vzorků na bod obrázku v každém směru (vyhlazení)"));
    BrightnessBox = new QDoubleSpinBox(this);
    BrightnessBox->setRange(0.1, 10);
    BrightnessBox->setSingleStep(0.1);
    BrightnessBox->setValue(defaults.Brightness);
    GammaBox = new QDoubleSpinBox(this);
    GammaBox->setRange(0.2, 5);
    GammaBox->setSingleStep(0.1);
    GammaBox->setValue(defaults.Gamma);
    BackgroundBox = new QComboBox(this);
    // The item order must match TDensityBackground, since ReadSettings casts the index straight to
    // that enum.
    BackgroundBox->addItems({QStringLiteral("Bílé"), QStringLiteral("Černé"), QStringLiteral("Průhledné")});
    SixteenBitBox = new QCheckBox(QStringLiteral("16 bitů na kanál"), this);
    ViewBox = new QComboBox(this);
    // Index 1 is read as OutputView; any other index fits the view to the picture.
    ViewBox->addItems({QStringLiteral("Přizpůsobit obrázku"), QStringLiteral("Podle výstupního okna")});
    FileEdit = new QLineEdit(QString::fromStdString(DefaultFileName(scene_)), this);
    BrowseButton = new QPushButton(QStringLiteral("&Procházet…"), this);

    auto* form = new QFormLayout;
    auto* size = new QHBoxLayout;
    size->addWidget(WidthBox);
    size->addWidget(new QLabel(QStringLiteral("×"), this));
    size->addWidget(HeightBox);
    form->addRow(QStringLiteral("Velikost:"), size);
    form->addRow(QStringLiteral("Počet bodů:"), PointsEdit);
    form->addRow(QStringLiteral("Převzorkování:"), SupersampleBox);
    form->addRow(QStringLiteral("Jas:"), BrightnessBox);
    form->addRow(QStringLiteral("Gama:"), GammaBox);
    form->addRow(QStringLiteral("Pozadí:"), BackgroundBox);
    form->addRow(QString(), SixteenBitBox);
    form->addRow(QStringLiteral("Pohled:"), ViewBox);
    auto* file = new QHBoxLayout;
    file->addWidget(FileEdit);
    file->addWidget(BrowseButton);
    form->addRow(QStringLiteral("Soubor:"), file);

    Preview = new QLabel(this);
    Preview->setFixedSize(kPreviewWidth, kPreviewHeight);
    Preview->setAlignment(Qt::AlignCenter);
    Preview->setStyleSheet(QStringLiteral("background: #808080"));
    auto* previewGroup = new QGroupBox(QStringLiteral("Náhled"), this);
    auto* previewLayout = new QVBoxLayout(previewGroup);
    previewLayout->addWidget(Preview);

    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(previewGroup);

    MemoryLabel = new QLabel(this);
    ProgressBar = new QProgressBar(this);
    // Per-mille steps, so Poll maps progress 0.0–1.0 onto 0–1000.
    ProgressBar->setRange(0, 1000);
    ProgressBar->setValue(0);
    RemainingLabel = new QLabel(this);
    RenderButton = new QPushButton(QStringLiteral("&Vykreslit"), this);
    RenderButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Přerušit"), this);
    CloseButton = new QPushButton(QStringLiteral("&Zavřít"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RemainingLabel, 1);
    buttons->addWidget(RenderButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(MemoryLabel);
    layout->addWidget(ProgressBar);
    layout->addLayout(buttons);

    previewTimer_ = new QTimer(this);
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(200);  // one preview after a burst of changes
    connect(previewTimer_, &QTimer::timeout, this, &DensityRenderDialog::RefreshPreview);
    pollTimer_ = new QTimer(this);
    // The interval at which Poll updates progress and checks whether the worker has finished.
    pollTimer_->setInterval(100);
    connect(pollTimer_, &QTimer::timeout, this, &DensityRenderDialog::Poll);

    for (QSpinBox* box : {WidthBox, HeightBox, SupersampleBox})
        connect(box, &QSpinBox::valueChanged, this, &DensityRenderDialog::SettingsChanged);
    for (QDoubleSpinBox* box : {BrightnessBox, GammaBox})
        connect(box, &QDoubleSpinBox::valueChanged, this, &DensityRenderDialog::SettingsChanged);
    for (QComboBox* box : {BackgroundBox, ViewBox})
        connect(box, &QComboBox::currentIndexChanged, this, &DensityRenderDialog::SettingsChanged);
    connect(SixteenBitBox, &QCheckBox::toggled, this, &DensityRenderDialog::SettingsChanged);
    connect(PointsEdit, &QLineEdit::textChanged, this, &DensityRenderDialog::SettingsChanged);
    connect(BrowseButton, &QPushButton::clicked, this, &DensityRenderDialog::Browse);
    connect(RenderButton, &QPushButton::clicked, this, &DensityRenderDialog::StartRender);
    connect(CancelButton, &QPushButton::clicked, this, &DensityRenderDialog::StopRender);
    connect(CloseButton, &QPushButton::clicked, this, &DensityRenderDialog::reject);
    // Enables the inputs and disables Cancel; SettingsChanged then fills the memory line and
    // schedules the first preview.
    SetRendering(false);
    SettingsChanged();
}

// The worker writes into this object's members, so the destructor asks it to stop and waits for it
// before they go away.
DensityRenderDialog::~DensityRenderDialog()
{
    progress_.Cancel = true;
    if (worker_.joinable()) worker_.join();
}

bool DensityRenderDialog::ReadSettings(TDensitySettings& s, std::string& problem) const
{
    s.Width = WidthBox->value();
    s.Height = HeightBox->value();
    const std::string points = PointsEdit->text().trimmed().toStdString();
    const auto [end, error] = std::from_chars(points.data(), points.data() + points.size(), s.Points);
    // Empty text, trailing characters ("12a"), a negative value or a value too large for the field
    // all set Points to 0, and the check below then judges the settings.
    if (points.empty() || error != std::errc() || end != points.data() + points.size()) s.Points = 0;
    s.Supersample = SupersampleBox->value();
    s.Brightness = BrightnessBox->value();
    s.Gamma = GammaBox->value();
    s.Background = static_cast<TDensityBackground>(BackgroundBox->currentIndex());
    s.SixteenBit = SixteenBitBox->isChecked();
    s.OutputView = ViewBox->currentIndex() == 1;
    // Without a transform source, default controls are used.
    const TOutputTransformControls controls = transform_ ? transform_() : TOutputTransformControls{};
    s.TransformEnabled = controls.Enabled();
    s.Transform = ParamsFromControls(controls);
    problem = CheckDensitySettings(scene_, s);
    return problem.empty();
}

void DensityRenderDialog::SettingsChanged()
{
    TDensitySettings s;
    std::string problem;
    // The result and the problem text are ignored here: the estimate is shown even for invalid
    // settings.
    ReadSettings(s, problem);
    const std::uint64_t limit = DensityMemoryLimit();
    const int workers = DensityWorkerCount(s, limit);
    // Zero workers means the settings do not fit in the limit; the estimate is still computed for
    // one worker, and the label turns red.
    const int counted = std::max(1, workers);
    const std::uint64_t needed = DensityMemoryNeeded(s, counted, DensitySharesBuffer(s, counted, limit));
    QString text = QStringLiteral("Potřebná paměť: %1 (nejvýše %2)").arg(Megabytes(needed), Megabytes(limit));
    if (workers > 0) text += QStringLiteral(", vláken: %1").arg(workers);
    MemoryLabel->setText(text);
    MemoryLabel->setStyleSheet(workers == 0 ? QStringLiteral("color: #C00000") : QString());
    // Restarting the single-shot timer delays the preview until 200 ms after the last change.
    previewTimer_->start();
}

void DensityRenderDialog::RefreshPreview()
{
    TDensitySettings s;
    std::string problem;
    ReadSettings(s, problem);
    // The same picture in small: the size's shape, few points, one thread.
    const double scale = std::min(double(kPreviewWidth) / s.Width, double(kPreviewHeight) / s.Height);
    s.Width = std::clamp(int(std::lround(s.Width * scale)), 1, kPreviewWidth);
    s.Height = std::clamp(int(std::lround(s.Height * scale)), 1, kPreviewHeight);
    s.Points = kPreviewPoints;
    s.Supersample = 1;
    s.SixteenBit = false;
    s.Threads = 1;
    // Runs on the GUI thread and blocks until it finishes, which is why the point count,
    // supersampling and threads are cut down.
    const TDensityResult preview = RenderDensity(scene_, s);
    if (!preview.Error.empty()) {
        Preview->setPixmap(QPixmap());
        // The renderer's error text replaces the picture, so invalid settings show up in the
        // preview box.
        Preview->setText(QString::fromStdString(preview.Error));
        Preview->setWordWrap(true);
        return;
    }
    Preview->setPixmap(QPixmap::fromImage(ToQImage(preview.Image)));
}

void DensityRenderDialog::Browse()
{
    TFileChoice choice;
    choice.Title = "Zadejte jméno obrázku";
    choice.Filter = "Obrázky PNG|*.png";
    choice.DefaultExt = "png";
    choice.InitialName = FileEdit->text().toStdString();
    if (const auto name = prompts_.ChooseSaveFile(choice)) FileEdit->setText(QString::fromStdString(*name));
}

bool DensityRenderDialog::StartRender()
{
    // A second start while the worker runs is refused, since worker_ and the shared members are
    // still in use.
    if (Rendering()) return false;
    TDensitySettings s;
    std::string problem;
    if (!ReadSettings(s, problem)) {
        prompts_.Error(problem);
        return false;
    }
    const std::string target = FileEdit->text().trimmed().toStdString();
    if (target.empty()) {
        prompts_.Error("Zadejte jméno souboru pro obrázek!");
        return false;
    }
    std::error_code ec;
    // When the existence check itself fails, exists returns false through ec, and the file is
    // written without asking.
    if (std::filesystem::exists(target, ec) &&
        !prompts_.Confirm("Soubor \"" + target + "\" již existuje. Přejete si ho přepsat?"))
        return false;

    // All state the worker reads or writes is reset before the thread starts; result_ and
    // writeError_ are read on the GUI thread only after Finished has joined the thread.
    running_ = s;
    target_ = target;
    result_ = TDensityResult{};
    writeError_.clear();
    progress_.Done = 0;
    progress_.Cancel = false;
    done_ = false;
    const std::string name = std::filesystem::path(scene_.DocumentFileName).stem().string();
    // The walkers get their own copy: the person may edit on while they run.
    worker_ = std::thread([this, scene = scene_, name] {
        try {
            // Tone-mapped band by band into the file: the picture is never held whole.
            const TWriteResult written = RenderDensityPngFile(scene, running_, target_, name, result_, &progress_);
            if (!written.ok) writeError_ = written.error;
        } catch (const std::exception& e) {
            writeError_ = e.what();  // shown like any failure of a command
        }
        // Set last, so Poll sees done_ only after result_ and writeError_ have been written.
        done_ = true;
    });
    elapsed_.start();
    SetRendering(true);
    pollTimer_->start();
    return true;
}

void DensityRenderDialog::Poll()
{
    const std::uint64_t done = progress_.Done.load();
    // Example: 250 million of 1 billion points give share 0.25 and bar 250; after 30 s the
    // remaining time is 30/0.25 − 30 = 90 s, shown as "1 min 30 s".
    const double share = running_.Points ? double(done) / double(running_.Points) : 0;
    ProgressBar->setValue(int(std::lround(share * 1000)));
    const double seconds = elapsed_.elapsed() / 1000.0;
    // Every point has been walked; the file is still being written.
    if (share >= 1)
        RemainingLabel->setText(QStringLiteral("Ukládání obrázku…"));
    else if (share > 0.01 && seconds > 0.5)
        RemainingLabel->setText(QStringLiteral("Zbývá asi %1").arg(Duration(seconds / share - seconds)));
    else
        RemainingLabel->setText(QStringLiteral("Odhaduje se zbývající čas…"));
    if (done_.load()) Finished();
}

void DensityRenderDialog::Finished()
{
    pollTimer_->stop();
    // Joining first ensures the worker has finished writing result_ and writeError_ before they
    // are read.
    worker_.join();
    SetRendering(false);
    ProgressBar->setValue(0);
    RemainingLabel->clear();
    // The checks run in this order: cancellation, then a render error, then a file write error,
    // and otherwise success.
    if (result_.Cancelled) {
        RemainingLabel->setText(QStringLiteral("Vykreslování bylo přerušeno."));
    } else if (!result_.Error.empty()) {
        prompts_.Error(result_.Error);
    } else if (!writeError_.empty()) {
        prompts_.Error(writeError_);
    } else {
        RemainingLabel->setText(QStringLiteral("Hotovo za %1, restartů: %2")
                                    .arg(Duration(elapsed_.elapsed() / 1000.0))
                                    .arg(result_.Restarts));
        prompts_.Information("Obrázek byl uložen do souboru \"" + target_ + "\".");
    }
}

void DensityRenderDialog::StopRender()
{
    // Only sets the flag; Poll later sees done_, and Finished reports the stop.
    if (!Rendering()) return;
    progress_.Cancel = true;
    CancelButton->setEnabled(false);  // the walkers stop after their current chunk
}

void DensityRenderDialog::SetRendering(bool on)
{
    // Every input and the Render button are locked while a render runs, so the settings shown stay
    // the ones being rendered.
    for (QWidget* w :
         std::initializer_list<QWidget*>{WidthBox, HeightBox, PointsEdit, SupersampleBox, BrightnessBox, GammaBox,
                                         BackgroundBox, SixteenBitBox, ViewBox, FileEdit, BrowseButton, RenderButton})
        w->setEnabled(!on);
    CancelButton->setEnabled(on);
}

void DensityRenderDialog::reject()
{
    // Closing stops a running render; nothing half-done is written.
    if (Rendering()) {
        progress_.Cancel = true;
        // Blocks until the walkers notice Cancel. The poll timer is stopped after the join so
        // Finished, whose join would throw on the already-joined thread, does not run.
        worker_.join();
        pollTimer_->stop();
        SetRendering(false);
    }
    QDialog::reject();
}

void ShowDensityRenderDialog(MainWindow& f)
{
    // The scene must have at least two entities; fewer are reported as no transformation being
    // entered.
    if (f.Scene.EntityCount < 2) {
        f.Prompts.Error("Žádná transformace není zadána!");
        return;
    }
    // The dialog is kept as a child of the main window and reused, so its settings last from one
    // opening to the next.
    auto* dialog = f.findChild<DensityRenderDialog*>();
    if (!dialog)
        dialog = new DensityRenderDialog(
            f.Scene, f.Prompts, [&f] { return f.outputTransformationDialog->Controls(); }, &f);
    // The scene may have changed since the last opening, so the preview is redrawn at once instead
    // of waiting for a settings change.
    dialog->RefreshPreview();
    dialog->exec();
}

}  // namespace tramelo
