/*
 * Holds the rules behind the palettes and the grid-step dialog that need no window. These are
 * refusals by entity count, pan steps from a radio index, panning of the output offset clamped to
 * ±1000 per axis, zoom doubling and halving clamped to 0.01..100, and reading the grid step from
 * text. Each function changes at most the TScene passed in.
 */
#include "model/view_commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace tramelo {

std::optional<std::string> CopyRefusal(const TScene& scene)
{
    // Copy needs at least slot 1, the main object. Entity commands need at least slot 2.
    if (scene.EntityCount <= 0) return "Není nakreslen základní objekt!";
    return std::nullopt;
}

std::optional<std::string> EntityRefusal(const TScene& scene)
{
    if (scene.EntityCount <= 1) return "Ve scéně neexistuje objekt, pro který lze provést tuto operaci!";
    return std::nullopt;
}

float PanStep(int selectedItem)
{
    static constexpr float kSteps[] = {1, 2, 5, 10, 20, 50, 100, 200};
    // Indices outside 0..7, such as -1 for no selection, give 1.
    if (selectedItem < 0 || selectedItem > 7) return 1.0f;
    return kSteps[selectedItem];
}

namespace {
constexpr float kPanLimit = 1000.0f;

// The sum is stored as a float before it is compared with the limit.
void StepUp(float& pan, float step)
{
    // For example, a pan of 995 plus a step of 10 becomes 1000, not 1005.
    const float moved = pan + step;
    pan = moved > kPanLimit ? kPanLimit : moved;
}

void StepDown(float& pan, float step)
{
    const float moved = pan - step;
    pan = moved < -kPanLimit ? -kPanLimit : moved;
}
}  // namespace

void PanOutputView(TScene& scene, TPanDirection direction, float step)
{
    float& x = scene.OutputPanX;
    float& y = scene.OutputPanY;
    switch (direction) {
    case TPanDirection::Left: StepDown(x, step); break;
    case TPanDirection::Right: StepUp(x, step); break;
    case TPanDirection::Up: StepDown(y, step); break;
    case TPanDirection::Down: StepUp(y, step); break;
    // Diagonals change y before x. Each axis is clamped on its own, so a diagonal that hits one
    // limit still moves along the other axis.
    case TPanDirection::UpLeft:
        StepDown(y, step);
        StepDown(x, step);
        break;
    case TPanDirection::UpRight:
        StepDown(y, step);
        StepUp(x, step);
        break;
    case TPanDirection::DownLeft:
        StepUp(y, step);
        StepDown(x, step);
        break;
    case TPanDirection::DownRight:
        StepUp(y, step);
        StepUp(x, step);
        break;
    }
}

void CentreOutputView(TScene& scene)
{
    scene.OutputPanX = 0.0f;
    scene.OutputPanY = 0.0f;
}

void ZoomOutputIn(TScene& scene)
{
    // For example, zoom 64 doubles to 128 and is cut to 100. Halving 0.016 gives 0.008, which is
    // raised to 0.01.
    const float zoom = scene.OutputZoom * 2.0f;
    scene.OutputZoom = zoom > 100.0f ? 100.0f : zoom;
}

void ZoomOutputOut(TScene& scene)
{
    const float zoom = scene.OutputZoom * 0.5f;
    scene.OutputZoom = zoom < 0.01f ? 0.01f : zoom;
}

void ZoomOutputReset(TScene& scene) { scene.OutputZoom = 1.0f; }

int GridStepMinusTen(int value) { return std::max(value - 10, kGridStepMin); }
int GridStepPlusTen(int value) { return std::min(value + 10, kGridStepMax); }

int GridStepFromText(const std::string& text)
{
    const char* begin = text.c_str();
    while (*begin == ' ') ++begin;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    while (end && *end == ' ') ++end;
    if (end == begin || *end != '\0' || errno == ERANGE) return kGridStepMin;
    // Values are clamped into the range; for example, "0" gives 3 and "99" gives 50.
    return static_cast<int>(std::clamp<long>(value, kGridStepMin, kGridStepMax));
}

}  // namespace tramelo
