/*
 * Names the undo step that a left click completes, and finds the entity slot under a picture
 * pixel. EditStepName turns the session's state and operation into a Czech label through
 * OperationName; EntityAtPicturePixel checks every slot's image of every main-object vertex.
 */
#include "model/edit_step_names.h"

#include <cstdlib>

#include "model/affine_map.h"

namespace tramelo {

namespace {

const char* OperationName(TEditOperation op)
{
    switch (op) {
    case eoCopy: return "Kopie";
    case eoMove: return "Přesun";
    case eoDelete: return "Smazání objektu";
    case eoRotate: return "Rotace";
    case eoSkewX: return "Horizontální zkosení";
    case eoSkewY: return "Vertikální zkosení";
    case eoScale: return "Změna měřítka";
    case eoScaleX: return "Horizontální změna měřítka";
    case eoScaleY: return "Vertikální změna měřítka";
    case eoMirrorS: return "Středové zrcadlení";
    case eoMirrorX: return "Horizontální zrcadlení";
    case eoMirrorY: return "Vertikální zrcadlení";
    case eoColor: return "Nastavení barvy";
    case eoNone: break;
    }
    return "Editace";
}

}  // namespace

std::string EditStepName(TEditState state, TEditOperation op, bool copyFirst)
{
    if (state == esDrawMainObject) return "Vytvoření základního objektu";
    std::string name = OperationName(op);
    // A copying twin gets the suffix, so eoRotate with copyFirst gives "Rotace a kopie"; eoCopy
    // keeps its plain name.
    if (copyFirst && op != eoCopy) name += " a kopie";
    return name;
}

int EntityAtPicturePixel(const TScene& scene, int x, int y)
{
    // Subtracting the origin offset puts the pixel in the frame of the rounded images, and long
    // long keeps the subtraction from overflowing int.
    const long long cx = static_cast<long long>(x) - kOriginX, cy = static_cast<long long>(y) - kOriginY;
    int hit = -1;
    for (int k = 1; k <= scene.EntityCount; ++k) {
        for (int j = 1; j <= scene.VertexCount; ++j) {
            const TIntPoint image = RoundedImageOf(scene.Entities[k], scene.VertexX[j], scene.VertexY[j]);
            // Strictly less than 9 means a difference of 8 pixels still hits and 9 does not; a
            // later slot overwrites an earlier hit, so the highest slot wins.
            if (std::llabs(cx - image.X) < 9 && std::llabs(cy - image.Y) < 9) hit = k;
        }
    }
    return hit;
}

}  // namespace tramelo
